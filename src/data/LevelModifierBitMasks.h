#pragma once

namespace zorvath {

// The bits of the stored value "levelModifiers": temporary features to apply on resume.
class LevelModifierBitMasks {
public:
    LevelModifierBitMasks() = delete;

    static constexpr int pracometer = 1;
    static constexpr int goldenBalls = 2;
    static constexpr int superBat = 4;
    static constexpr int noStumps = 8;
};

} // namespace zorvath
