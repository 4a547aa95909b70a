#pragma once

#include "engine/display/ClipMultiAnimation.h"
#include "platform/Signal.h"
#include "platform/TextField.h"
#include "platform/TintedArtImage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvath {

// The banner on the stadium tiers: a text in every holder of the animated clip ("animation",
// looping at 15 fps) and of the still one ("still"), over a base tinted one flat colour.
// `animationComplete` is sent when a timed play runs out. The base is drawn from an image of its
// art on whole pixels, so that the stage's renderer can compose any part of it alone, and its
// tint is painted through that image.
class AnimatedTiers : public engine::ClipMultiAnimation {
public:
    // `shown`, in the banner's own units, is the part of the base that can show (the stage).
    explicit AnimatedTiers(platform::Signal<double>& tick, const std::optional<platform::Rect>& shown = std::nullopt);

    void setText(std::string_view text, std::uint32_t textColour);
    // 0xRRGGBB.
    void setBackground(std::uint32_t colour);
    // Plays the animated clip until `showNothing`.
    void playFromStart() override;
    // Plays the animated clip and hides the banner once more than `seconds` have passed.
    void playForTime(double seconds);
    void showStatic();
    void showNothing() override;

    static constexpr double FRAME_RATE = 15;

protected:
    void update(double seconds) override;
    void onAnimationComplete() override;

private:
    void startAnimation(double seconds);

    std::unique_ptr<platform::DisplayObjectContainer> base;
    std::unique_ptr<platform::TintedArtImage> baseImage;
    std::unique_ptr<platform::TimelineClip> animated;
    std::unique_ptr<platform::TimelineClip> still;
    std::vector<platform::TextField*> textFields;
    double timeRemaining { 0 };
};

} // namespace zorvath
