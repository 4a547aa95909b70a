#pragma once

#include <span>
#include <string_view>

namespace zorvath {

class RandomSource;

// One entry of a stroke row: the batsman animations to choose from and what the ball does.
class ShotOutcome {
public:
    static constexpr int BALL_MISSES = 0;
    static constexpr int BALL_HITS_BAT = 1;
    static constexpr int BALL_HITS_BODY = 2;
    static constexpr int BALL_HITS_HEAD = 3;

    // `shots` is shared between entries and must outlive them (the stroke table's own lists).
    ShotOutcome(std::span<const std::string_view> shots, int outcome)
        : shots(shots)
        , outcome(outcome)
    { }

    // Draws one of `shots`, remembers it in `selectedShot` and returns it.
    std::string_view getRandomShot(RandomSource& random);

    std::span<const std::string_view> shots;
    int outcome { BALL_MISSES };
    std::string_view selectedShot {};
};

} // namespace zorvath
