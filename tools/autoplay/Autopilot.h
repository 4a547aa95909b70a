#pragma once

#include "ScriptedPlayer.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvath::autoplay {

// A steady player for tests and benchmarks: it presses `shot` at timing slot `slot` for every
// ball, dismisses each card with a press, and taps the first visible button of `buttons`.
class Autopilot {
public:
    explicit Autopilot(ScriptedPlayer& player)
        : player_(player)
    { }

    Shot shot { Shot::hit };
    int slot { 5 };
    std::vector<std::string> buttons { "playbtn" };

    // Plays frame by frame until `done` holds (checked before each frame); false when
    // `maxFrames` ran out first.
    bool playUntil(const std::function<bool()>& done, int maxFrames);
    // Plays one frame.
    void play();

private:
    ScriptedPlayer& player_;
    std::uint64_t pressedBall_ { 0 };
    std::uint64_t quietUntil_ { 0 };
};

} // namespace zorvath::autoplay
