#pragma once

#include "display/FadingLayer.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Signal.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace zorvath {

// The full-screen stadium background: prepared images shown by name, a new one fading in over
// the one shown on a second image directly above this layer. On a large stage each frame of a
// fade is the two images blended ahead, on a thread of its own, into one image shown on this
// layer instead: for the next frame's progress as the last frame's time foretells it, shown
// when it is within a step of 1/255 of the progress reached (else the two images show as ever).
class StadiumBackgrounds : public FadingLayer {
public:
    // Stages of at least this many pixels blend ahead: there the blend is most of a frame's
    // drawing, and the two images of the stage's size it holds during a fade are worth it.
    static constexpr double BLEND_AHEAD_PIXELS = 2560.0 * 1440.0;

    explicit StadiumBackgrounds(platform::Signal<double>& tick);
    ~StadiumBackgrounds() override;
    StadiumBackgrounds(const StadiumBackgrounds&) = delete;
    StadiumBackgrounds& operator=(const StadiumBackgrounds&) = delete;

    // Renders each piece of art once over the whole stage, the art's origin on the display's.
    void prepareClips(const std::map<std::string, const platform::DisplayObject*>& art);
    // A prepared image with more art drawn over it, as if the two were one piece of art: the base
    // is rendered once for every image that shows it. Nothing when the base was never prepared.
    void prepareOver(const std::string& name, std::string_view base, const platform::DisplayObject& overlay);
    // An image rendered already, full-screen.
    void prepareImage(const std::string& name, std::shared_ptr<platform::BitmapData> image);
    // A prepared image; null when none has the name.
    [[nodiscard]] std::shared_ptr<const platform::BitmapData> image(std::string_view name) const;
    // `under` with the art drawn over it as prepareOver draws it. Touches nothing of a layer, so
    // it may run on any thread while `under` does not change.
    [[nodiscard]] static std::shared_ptr<platform::BitmapData> renderOver(
        const platform::BitmapData& under, const platform::DisplayObject& overlay);
    // At once when nothing is shown yet, when the layer is off the display or over 0 seconds.
    void selectImage(std::string_view name, double seconds);
    void update(double seconds) override;

    [[nodiscard]] const std::string& shownImage() const { return shown; }

    // Blends ahead on a stage of any size (for tests).
    void blendAheadAlways() { blendAlways = true; }
    // How many frames of fades showed a blend made ahead (for tests).
    [[nodiscard]] int blendedFrames() const { return blendedFrames_; }
    // Waits for the blend under way to be done (for tests).
    void waitForBlend();

    platform::Signal<> animationHalf;
    platform::Signal<> animationComplete;

private:
    // One blend under way on its own thread.
    struct Blend {
        double alpha { 0 };
        std::shared_ptr<platform::BitmapData> image;
        std::atomic<bool> done { false };
        std::thread thread;
    };

    void finishFade() override;
    void cancelFade() override;
    [[nodiscard]] bool blendsAhead() const;
    // Shows the fade at its progress, and starts the blend for the next frame's.
    void showProgress(double seconds);
    void startBlend(double alpha);
    // Waits for the blend under way and drops the images blended; the layer shows `under`.
    void stopBlending();

    std::map<std::string, std::shared_ptr<platform::BitmapData>, std::less<>> images;
    std::string shown;
    std::string incoming;
    // During a fade: the image faded from, the blend shown and the one being made.
    std::shared_ptr<platform::BitmapData> under;
    // Their pixels, read by the blending thread.
    platform::BitmapData::Pixels underPixels;
    platform::BitmapData::Pixels overPixels;
    std::shared_ptr<platform::BitmapData> blendShown;
    double blendShownAlpha { 0 };
    std::unique_ptr<Blend> blending;
    // A blend's image no longer shown, for the next one to draw into.
    std::shared_ptr<platform::BitmapData> spare;
    bool blendAlways { false };
    int blendedFrames_ { 0 };
};

} // namespace zorvath
