#pragma once

#include "engine/display/BitmapSprite.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Event.h"
#include "platform/Signal.h"

namespace zorvath {

// One on-screen shot button: the button image over its pressed glow, and a play image that takes
// the button's place while a help card waits for a shot. It shows presses; it decides nothing.
class ShotControlButton : public platform::DisplayObjectContainer, public platform::Subscriber {
public:
    // `tick` is the fixed tick; the glow fades on it.
    explicit ShotControlButton(platform::Signal<double>& tick);
    ShotControlButton(const ShotControlButton&) = delete;
    ShotControlButton& operator=(const ShotControlButton&) = delete;
    ~ShotControlButton() override;

    // Renders the three stills once, packed with `packing`; the glow goes on first (unlit), the
    // button image above it.
    void prepareClips(const platform::DisplayObject& buttonArt, const platform::DisplayObject& pressedArt,
        const platform::DisplayObject& playArt, engine::FramePacking& packing, double scaleX = 1, double scaleY = 1);

    // Pointer presses on the button light the glow between `enable` and `disable`.
    void enable();
    void disable();
    [[nodiscard]] bool enabled() const;

    // Lights the glow at full brightness and fades it over `fadeTime` of fixed-tick time; nothing
    // while the play image stands in the button's place.
    void showTouch(platform::Event* event = nullptr);
    void showPlay();
    void hidePlay();
    void show();
    void hide();

    [[nodiscard]] bool fading() const;

    static constexpr double fadeTime = 1;

    engine::BitmapSprite button;
    engine::BitmapSprite touch;
    engine::BitmapSprite playBtn;
    double countdown { 0 };

private:
    void pressed(platform::Event& event);
    void fadeStep(double seconds);

    platform::Signal<double>& tick_;
};

} // namespace zorvath
