#pragma once

#include "engine/display/ClipMultiAnimation.h"
#include "platform/Signal.h"
#include "platform/TextField.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zorvath {

// The banner on the stadium tiers: a text in every holder of the animated clip ("animation",
// looping at 15 fps) and of the still one ("still"), over a base tinted one flat colour.
// `animationComplete` is sent when a timed play runs out.
class AnimatedTiers : public engine::ClipMultiAnimation {
public:
    explicit AnimatedTiers(platform::Signal<double>& tick);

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
    std::unique_ptr<platform::TimelineClip> animated;
    std::unique_ptr<platform::TimelineClip> still;
    std::vector<platform::TextField*> textFields;
    double timeRemaining { 0 };
};

} // namespace zorvath
