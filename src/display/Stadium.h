#pragma once

#include "display/StadiumBackgrounds.h"
#include "display/StadiumLight.h"
#include "display/StadiumLighting.h"
#include "engine/audio/SoundManager.h"
#include "engine/display/BitmapAnimation.h"
#include "platform/Signal.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvath {

class BatsmanAnimator;
class TVAnimator;
class VaridovuzeAnimator;

// The stadium's five lighting states, switched at once or by a timed change of fades and 1 s pauses that ends with
// `animationComplete`. Fades and pauses count fixed-tick time.
class Stadium : public platform::Subscriber {
public:
    // The lighting packs its overlays with `packing`.
    Stadium(platform::Signal<double>& tick, engine::SoundManager& soundManager, engine::FramePacking& packing);
    Stadium(const Stadium&) = delete;
    Stadium& operator=(const Stadium&) = delete;

    // No signal, no sound; a timed change under way is dropped. A state is also known by its
    // name in the art ("bright", "spotlights", "blackout", "glare", "evileye"); another name is
    // ignored.
    void setStateInstant(StadiumLight state) { setStateInstant(nameOf(state)); }
    void setStateInstant(std::string_view state);
    void setState(StadiumLight state) { setState(nameOf(state)); }
    void setState(std::string_view state);
    [[nodiscard]] static std::string_view nameOf(StadiumLight state);

    [[nodiscard]] const std::optional<std::string>& state() const { return currentState; }

    // Prepared and placed by the display builder.
    StadiumBackgrounds background;
    StadiumLighting lighting;
    // Set by the game display once its build is complete; only their tints and blackout looks
    // are changed here.
    BatsmanAnimator* batsman { nullptr };
    engine::BitmapAnimation* stumps { nullptr };
    VaridovuzeAnimator* varidovuze { nullptr };
    TVAnimator* tvImagesLeft { nullptr };
    TVAnimator* tvImagesRight { nullptr };

    // A timed change (a fade or a pause) is under way.
    bool running { false };
    // The state asked for by `setState` is reached.
    platform::Signal<> animationComplete;

    static constexpr double FADE_TIME = 1;
    static constexpr double CHANGE_DELAY = 1;

private:
    void dropChange();
    void spotlightsOff();
    void spotlightsOn();
    void startFade(std::string_view state);
    void waitForChange();
    void updateWait(double seconds);
    void updatePlainWait(double seconds);
    void transitionComplete();
    void finishChange();
    void blackoutObjectsOn();
    void blackoutObjectsOff();
    void setBlackoutLook(bool on);
    void restoreMachine();

    platform::Signal<double>& tick;
    engine::SoundManager& soundManager;
    std::optional<std::string> currentState;
    std::string nextState;
    std::string finalState;
    double changeDelay { 0 };
    // Time left of a change that has no background fade to wait for.
    double plainWait { 0 };
    bool blackoutLook { false };
};

} // namespace zorvath
