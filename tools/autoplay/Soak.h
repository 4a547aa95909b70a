#pragma once

#include "ScriptedPlayer.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace zorvath::autoplay {

struct SoakReport {
    int games { 0 };
    int launches { 0 };
    std::uint64_t frames { 0 };
    std::uint64_t balls { 0 };
    int uncaughtErrors { 0 };
    // States held 120 s of game time with no shot input live and no screen button visible.
    int stuck { 0 };
    // Balls after which the stored game disagreed with the model.
    int mismatches { 0 };
    // Resident bytes after each whole game.
    std::vector<std::uint64_t> residentAfterGame;
    std::vector<std::string> faults;

    [[nodiscard]] bool clean() const { return uncaughtErrors == 0 && stuck == 0 && mismatches == 0; }
};

// Plays `games` whole games with random presses at random moments, taps on whichever screen
// buttons are visible, pauses, deactivations, restarts, quits, kills and relaunches, all drawn
// from `options.seed`. Each fault goes to the trace and to `log` as it is found.
[[nodiscard]] SoakReport runSoak(const PlayerOptions& options, int games, std::FILE* log);

} // namespace zorvath::autoplay
