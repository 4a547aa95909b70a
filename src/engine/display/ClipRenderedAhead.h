#pragma once

#include "engine/display/ClipAnimation.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Matrix.h"
#include "platform/Rect.h"
#include "platform/RenderQuality.h"
#include "platform/TimelineClip.h"

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

// A clip animation of vector art too costly to draw live at its frame rate: each frame is shown
// as an image of the art rendered at the pixels it covers on the stage, the next frames rendered
// on threads of their own while one is shown (each on its own copy of the art). A frame that is
// not ready when due is rendered then (also where the system gives no thread). The art is placed
// as a child of this animation would be, and is only ever drawn into images.
class ClipRenderedAhead : public ClipAnimation {
public:
    // How many frames are rendered ahead at once, each with a copy of the art.
    static constexpr std::size_t AHEAD = 2;

    // `makeArt` makes one copy of the art for each frame rendered at once.
    ClipRenderedAhead(platform::Signal<double>& tick,
        const std::function<std::unique_ptr<platform::TimelineClip>()>& makeArt, double frameRate);
    ~ClipRenderedAhead() override;
    ClipRenderedAhead(const ClipRenderedAhead&) = delete;
    ClipRenderedAhead& operator=(const ClipRenderedAhead&) = delete;

    void showNothing() override;
    void showFirstFrame() override;
    void showLastFrame() override;
    void showLabel(const std::string& label) override;
    void playFromStart() override;
    void playFromLabel(const std::string& label) override;
    // Renders the first frame ahead for the next play from the start, on the display as it stands.
    void readyFirstFrame();

    // The frame shown, 0 for none (for tests).
    [[nodiscard]] int shownFrame() const;
    // How many frames were rendered when they were due rather than ahead (for tests).
    [[nodiscard]] int framesRenderedWhenDue() const { return renderedWhenDue_; }

protected:
    void update(double seconds) override;

private:
    // An image of one frame, rendered for one placement on the display.
    struct Frame {
        int frame { 0 };
        platform::Matrix toDevice;
        platform::RenderQuality quality { platform::RenderQuality::medium };
        // The pixels rendered are cut to these: the stage's, or none off it.
        std::optional<platform::Rect> within;
        std::shared_ptr<const platform::BitmapData> image;
        // The image's top-left pixel on the display.
        int left { 0 };
        int top { 0 };

        // The same frame for the same placement.
        [[nodiscard]] bool sameAs(const Frame& other) const
        {
            return frame == other.frame && toDevice == other.toDevice && quality == other.quality
                && within == other.within;
        }
        [[nodiscard]] bool fits(const Frame& wanted) const { return image && sameAs(wanted); }
    };
    // A frame being rendered on its own thread, with its own copy of the art.
    struct Job {
        Frame frame;
        std::size_t art { 0 };
        std::exception_ptr error;
        std::atomic<bool> done { false };
        std::thread thread;
    };

    // Shows the timeline's frame, and starts rendering the ones after it while it plays.
    void follow();
    // The frame as it is wanted now, without its image.
    [[nodiscard]] Frame wanted(int frame) const;
    [[nodiscard]] Frame take(const Frame& wanted);
    // Starts rendering a frame unless it is under way or every copy of the art is in use.
    void start(const Frame& wanted);
    // Waits for a job, and takes it off the list.
    [[nodiscard]] Frame finish(std::size_t job);
    // Takes off the jobs done for frames before `before`, keeping a first frame readied.
    void dropDone(int before);
    // Renders the art posed at the frame.
    void render(Frame& frame, const platform::TimelineClip& art) const;
    // Where the animation's children are drawn on the display.
    [[nodiscard]] platform::Matrix toDevice() const;

    // The image of a frame on the display's pixels, wherever the animation is drawn through the
    // placement the image was rendered for.
    class FrameImage : public platform::DisplayObject {
    public:
        void show(std::optional<Frame> frame);
        [[nodiscard]] const std::optional<Frame>& frame() const { return frame_; }

    protected:
        [[nodiscard]] platform::Rect contentBounds() const override;
        void paintContent(platform::Painter& painter) const override;
        [[nodiscard]] std::optional<platform::Rect> paintedArea(const platform::Matrix& toDevice) const override;
        [[nodiscard]] bool drawsPerPixel(const platform::Matrix&) const override { return true; }
        [[nodiscard]] platform::ContentRevision contentRevision() const override { return { revision_, 0 }; }

    private:
        [[nodiscard]] platform::Rect placedAt(const platform::Matrix& toDevice) const;

        std::optional<Frame> frame_;
        std::uint64_t revision_ { 0 };
    };

    // Each posed on the display's thread, then drawn by a job's thread while that job runs.
    std::vector<std::unique_ptr<platform::TimelineClip>> arts_;
    // The frames and labels of the art, without its drawing: the animation steps through these.
    platform::TimelineClip timeline_;
    FrameImage image_;
    // Readied for the next play, until it is shown.
    std::optional<Frame> first_;
    std::vector<std::unique_ptr<Job>> jobs_;
    int renderedWhenDue_ { 0 };
};

} // namespace engine
