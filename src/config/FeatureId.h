#pragma once

namespace zorvath {

// The level features by kind; the feature manager maps each to its one feature object.
enum class FeatureId {
    NoStumps,
    SixtySeconds,
    EasyShots,
    SuperBat,
    GolfBalls,
    GoldenBalls,
    InvisiBalls,
    Baseballs,
    BigStumps,
    ShowPraco,
    HiddenSpeedIndicators,
    GlowBalls,
    EvilEye,
    GlareLighting,
    SuperSixthBall,
    IncreaseDifficulty,
};

} // namespace zorvath
