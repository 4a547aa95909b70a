/*
 * Gives each level-type id a readable name for use in the level table. The parts of a name follow
 * its row there: speed, delivery list, then features. The group tables hold the same ids as bare
 * numbers, so renumbering one here means changing the groups as well.
 */
#pragma once

namespace zorvath {

// The names of the level-type ids.
class LevelTypeIds {
public:
    LevelTypeIds() = delete;

    static constexpr int standard_slow = 1;
    static constexpr int standard_medium = 2;
    static constexpr int standard_fast = 3;
    // The name does not show it, but this type and standard_allStraight also carry the
    // HiddenSpeedIndicators feature, as both mix speeds.
    static constexpr int standard_all = 4;
    static constexpr int standard_slowStraight = 5;
    static constexpr int standard_fastStraight = 6;
    static constexpr int standard_allStraight = 7;
    // Ids 8 to 10 are one slow setting with fewer aids each time: 8 has all three, 9 drops
    // NoStumps, and 10 drops EasyShots too. Ids 11 to 13 do the same for medium.
    static constexpr int standard_slowStraight_Praco_EasyShots_NoStumps = 8;
    static constexpr int standard_slowStraight_Praco_EasyShots = 9;
    static constexpr int standard_slowStraight_Praco = 10;
    static constexpr int standard_medium_Praco_EasyShots_NoStumps = 11;
    static constexpr int standard_medium_Praco_EasyShots = 12;
    static constexpr int standard_medium_Praco = 13;
    static constexpr int standard_fastStraight_Praco_EasyShots = 14;
    static constexpr int standard_fastStraight_Praco = 15;
    static constexpr int standard_slowDifficult = 16;
    static constexpr int standard_mediumDifficult = 17;
    static constexpr int standard_fastDifficult = 18;
    // No level group lists this id, nor 34 or 99, so these types are reached by id and not by a
    // group draw.
    static constexpr int special_fast_Baseballs = 19;
    static constexpr int special_slowStraight_BigStumps_Praco = 20;
    static constexpr int special_slow_BigStumps = 21;
    static constexpr int special_slowDifficult_BigStumps = 22;
    static constexpr int special_medium_BigStumps_Praco_EasyShots = 23;
    static constexpr int special_slowStraight_EvilEye_Praco_EasyShots = 24;
    static constexpr int special_medium_EvilEye = 25;
    static constexpr int special_mediumDifficult_EvilEye = 26;
    static constexpr int special_fastStraight_GlowBalls_Praco = 27;
    static constexpr int special_fastStraight_GlowBalls = 28;
    static constexpr int special_fastDifficult_GlowBalls = 29;
    static constexpr int special_slowStraight_GoldenBalls_Praco_EasyShots_NoStumps = 30;
    static constexpr int special_medium_GoldenBalls_Praco_EasyShots_NoStumps = 31;
    static constexpr int special_fast_GoldenBalls = 32;
    static constexpr int special_fastDifficult_GoldenBalls = 33;
    static constexpr int special_medium_GolfBalls = 34;
    static constexpr int special_medium_Invisiballs_Praco = 35;
    static constexpr int special_mediumDifficult_Invisiballs = 36;
    static constexpr int special_fastStraight_NoStumps_Praco_EasyShots = 37;
    static constexpr int special_fastStraight_NoStumps = 38;
    // This type and the next are the ones that enter through InitSixtySecs; the others use
    // InitDelivery.
    static constexpr int special_fast_SuperSixtySecs = 39;
    static constexpr int special_fast_SuperSixtySecs_GoldenBalls = 40;
    static constexpr int special_medium_Invisiballs_Praco_NoStumps = 41;
    // Stands apart from the unbroken run 1 to 41, and its list holds a single delivery, 3121.
    static constexpr int test_wicket = 99;
};

} // namespace zorvath
