#pragma once

#include "engine/display/FramePacking.h"
#include "platform/BitmapData.h"
#include "platform/ColorTransform.h"
#include "platform/DisplayObject.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Matrix.h"
#include "platform/RenderQuality.h"
#include "platform/TiledImage.h"
#include "platform/TimelineClip.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorvath {

// Shows a TV's camera picture drawn from images instead of its vector art. The art is a
// container whose last child, the face, is a clip driven by code; each pose of the rest (the
// camera's shot) and each pose of the face is rendered once, at the pixels the view is shown at,
// and drawn from then on as that image. Drawn over the TV's opaque screen, the images give the
// pixels the art gives drawn itself, but for rounding along soft edges.
//
// A pose is told by what code and frames change: each part's place, scale, alpha, tint and
// visibility, and the face's frame and its parts'; the art's shapes must draw the same for the
// same pose (drawn once, or by frame). Images equal in pixels are kept once, and a mostly
// transparent one as its pieces. Every shot is kept, and the face's images up to a budget of
// pixels; all are dropped when the view comes to other pixels.
//
// With a twin of the art, the images of poses still to come are made ahead on a thread of the
// view's own, from the twin, so showing them draws no vector.
class TvPictureView : public platform::DisplayObject {
public:
    // A pose to make ahead: the art's frame, the face's frame and the colour transform of the
    // face's part the twin names.
    struct Pose {
        int artFrame { 1 };
        int faceFrame { 1 };
        platform::ColorTransform tint;
    };

    // `face` is the last child of `art`; both outlive the view. With `partsDrawnOnce`, the art's
    // own frame only places, fades and hides its parts, whose shapes are drawn once: its frames
    // that pose them alike are one shot.
    TvPictureView(platform::DisplayObjectContainer& art, platform::TimelineClip& face, bool partsDrawnOnce = false);
    ~TvPictureView() override;
    TvPictureView(const TvPictureView&) = delete;
    TvPictureView& operator=(const TvPictureView&) = delete;

    [[nodiscard]] platform::DisplayObjectContainer& art() const { return art_; }
    // The images kept, and their bytes (an image shared by several poses counted once).
    [[nodiscard]] std::size_t imagesKept() const { return images_.size(); }
    [[nodiscard]] std::size_t bytesKept() const;
    // The images made while being shown, none made ahead.
    [[nodiscard]] std::size_t imagesMadeWhenShown() const { return madeWhenShown_; }

    // Another of the art, of its class, its face the last child, and the name of the face's part
    // a pose tints; only the view's thread touches it once given.
    void setTwin(std::unique_ptr<platform::TimelineClip> twin, std::string tinted);
    // Makes the images of `poses` ahead, in that order, with the face shown and the art placed as
    // it is now; they are kept past the budget until other poses are asked for. Before the view
    // is first drawn it waits to learn its pixels. Nothing is made ahead without a twin or a
    // thread.
    void makeAhead(std::vector<Pose> poses);
    // The poses asked for have been shown: their images are kept within the budget from now on.
    void releaseAhead();
    // Waits for the images asked for to be made.
    void finishAhead() const;

protected:
    [[nodiscard]] platform::Rect contentBounds() const override;
    void paintContent(platform::Painter& painter) const override;
    [[nodiscard]] std::optional<platform::Rect> paintedArea(const platform::Matrix& toDevice) const override
    {
        return toDevice.mapRect(contentBounds());
    }
    void prepare() const override;
    [[nodiscard]] platform::ContentRevision contentRevision() const override { return { revision_, 0 }; }

private:
    struct Image {
        bool face { false };
        std::vector<double> pose;
        // One or the other, or neither where the pose draws nothing.
        std::shared_ptr<platform::BitmapData> pixels;
        std::shared_ptr<const platform::TiledImage> tiles;
        int left { 0 };
        int top { 0 };
        std::uint64_t used { 0 };
        // Asked for ahead: kept past the budget until other poses are asked for.
        bool wanted { false };
    };
    // What the thread making images ahead is given.
    struct Ahead {
        std::vector<Pose> poses;
        platform::Matrix toDevice;
        platform::RenderQuality quality { platform::RenderQuality::high };
        // The poses of the shots and of the faces kept already, or made.
        std::vector<std::vector<double>> made[2];
    };

    // The image of a pose, made now when none is kept or made ahead.
    [[nodiscard]] const Image& image(bool face, const std::vector<double>& pose, const platform::Matrix& toDevice,
        platform::RenderQuality quality) const;
    // Drops faces' images, none of them used since `firstUse`, down to the budget.
    void drop(std::uint64_t firstUse, double budgetBytes) const;
    // Stops making images ahead.
    void stopAhead() const;
    // Starts making the images of `ahead_` on the view's thread, when there is a twin.
    void startAhead() const;
    void makeAheadOnThread(Ahead ahead) const;
    void makeAheadFor(Ahead& ahead) const;
    // Sets the twin to the pose.
    void posed(const Pose& pose) const;

    platform::DisplayObjectContainer& art_;
    platform::TimelineClip& face_;
    const bool partsDrawnOnce_;
    // The pose of the shot and of the face, as last measured.
    mutable std::vector<double> shotPose_;
    mutable std::vector<double> facePose_;
    mutable std::uint64_t revision_ { 0 };
    // The pixels the images were rendered for, once drawn.
    mutable bool drawn_ { false };
    mutable platform::Matrix device_;
    mutable platform::RenderQuality quality_ { platform::RenderQuality::high };
    mutable std::list<Image> images_;
    mutable std::uint64_t uses_ { 0 };
    mutable std::size_t madeWhenShown_ { 0 };
    // Shared by both threads; it guards itself.
    mutable engine::FramePacking packing_;

    // The twin and its face, touched only by the thread while it runs.
    std::unique_ptr<platform::TimelineClip> twin_;
    platform::TimelineClip* twinFace_ { nullptr };
    std::string tinted_;
    // The poses asked for, the thread given a copy, and those of their shots and faces.
    mutable std::vector<Pose> ahead_;
    mutable std::vector<std::vector<double>> wanted_[2];
    // Whether poses were ever asked for ahead: the faces besides them are kept in less.
    bool askedAhead_ { false };
    mutable std::thread thread_;
    mutable std::atomic<bool> stopping_ { false };
    // Guards `madeAhead_`: images made by the thread and not yet taken.
    mutable std::mutex madeMutex_;
    mutable std::list<Image> madeAhead_;
};

} // namespace zorvath
