/*
 * Turns constant tables into the map of level types that the rest of the game reads. The delivery
 * lists come first, then the groups of level-type ids, then a table with one row for each type,
 * which is built into the map on the first call that needs it. Levels keep spans into the delivery
 * lists, and the public spans at the end point at the same arrays, which is what makes comparing
 * lists by address work. The map is not changed after it is built, so pointers to its levels stay
 * valid while the program runs.
 */
#include "config/LevelData.h"

#include "config/Constant.h"
#include "config/LevelTypeIds.h"

#include <array>
#include <initializer_list>

namespace zorvath {

namespace {

// An id listed twice is bowled twice as often.
constexpr std::array<int, 11> SLOW { 1121, 1122, 1123, 1131, 1133, 1221, 1222, 1223, 1231, 1232, 1233 };
// The straight lists hold only ids ending in 2. All four medium ids end in 2 as well, so there is
// no separate straight list for medium.
constexpr std::array<int, 3> SLOW_STRAIGHT { 1122, 1222, 1232 };
// Leaves out the ids ending in 2 and lists the four 12xx ids twice: 1221 comes up 2 times in 12,
// 1121 only once in 12.
constexpr std::array<int, 12> SLOW_DIFFICULT { 1121, 1123, 1131, 1133, 1221, 1223, 1231, 1233, 1221, 1223, 1231, 1233 };
constexpr std::array<int, 4> MEDIUM { 2122, 2132, 2222, 2232 };
// The same four ids as MEDIUM, with 2122 and 2222 doubled: 2 in 6 each, against 1 in 6 for 2132
// and 2232.
constexpr std::array<int, 6> MEDIUM_DIFFICULT { 2122, 2132, 2222, 2232, 2222, 2122 };
constexpr std::array<int, 12> FAST { 3121, 3122, 3123, 3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322 };
constexpr std::array<int, 5> FAST_STRAIGHT { 3122, 3132, 3222, 3232, 3322 };
// Three ids appear once and five twice, 3 + 10 = 13 entries. Unlike the slow list it keeps an id
// ending in 2, namely 3322, and doubles it.
constexpr std::array<int, 13> FAST_DIFFICULT { 3121, 3123, 3133, 3221, 3223, 3233, 3321, 3322, 3221, 3223, 3233, 3321,
    3322 };
// SLOW, MEDIUM and FAST joined, 11 + 4 + 12 = 27. Draws are even by delivery and not by speed, so
// a medium ball comes up only 4 times in 27. The lists are written out separately, so a change to
// one must be repeated here.
constexpr std::array<int, 27> ALL { 1121, 1122, 1123, 1131, 1133, 1221, 1222, 1223, 1231, 1232, 1233, 2122, 2132, 2222,
    2232, 3121, 3122, 3123, 3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322 };
// SLOW_STRAIGHT, MEDIUM and FAST_STRAIGHT joined: 3 + 4 + 5 = 12.
constexpr std::array<int, 12> ALL_STRAIGHT { 1122, 1222, 1232, 2122, 2132, 2222, 2232, 3122, 3132, 3222, 3232, 3322 };
// These ids are in none of the other lists, ALL included, so only a level that names this list can
// bowl them.
constexpr std::array<int, 2> BASEBALL { 3022, 3032 };
constexpr std::array<int, 1> TEST_WICKET { 3121 };

// The numbers are the ids of LevelTypeIds written as literals, and each must have a row in the
// table below, because the draw looks them up with at(), which throws for an unknown id. Here type
// 11 is drawn 3 times in 5 and type 8 twice in 5.
constexpr std::array<int, 5> GROUP_A { 11, 11, 11, 8, 8 };
// Groups A, B and C take the playing aids away step by step: the types in A have ShowPraco,
// EasyShots and NoStumps, those in B lose NoStumps, and those in C keep only ShowPraco.
constexpr std::array<int, 10> GROUP_B { 9, 9, 9, 9, 12, 12, 12, 14, 14, 14 };
constexpr std::array<int, 10> GROUP_C { 10, 10, 10, 10, 13, 13, 13, 15, 15, 15 };
// With a single entry the draw has one possible outcome, type 7.
constexpr std::array<int, 1> GROUP_D { 7 };
constexpr std::array<int, 8> GROUP_E { 2, 2, 2, 5, 5, 5, 6, 6 };
constexpr std::array<int, 10> GROUP_F { 4, 4, 2, 2, 2, 1, 1, 1, 3, 3 };
constexpr std::array<int, 10> GROUP_G { 17, 17, 17, 16, 16, 16, 18, 18, 4, 4 };
// All three types here have NoStumps, ShowPraco and EasyShots.
constexpr std::array<int, 5> GROUP_N { 37, 37, 37, 30, 31 };
constexpr std::array<int, 2> GROUP_O { 23, 24 };
constexpr std::array<int, 5> GROUP_P { 27, 27, 41, 39, 39 };
constexpr std::array<int, 10> GROUP_Q { 32, 32, 32, 38, 38, 38, 20, 20, 20, 20 };
constexpr std::array<int, 5> GROUP_R { 28, 28, 25, 25, 35 };
constexpr std::array<int, 10> GROUP_S { 39, 39, 39, 39, 32, 32, 32, 21, 21, 21 };
constexpr std::array<int, 5> GROUP_T { 29, 29, 26, 26, 36 };
// Type 40 is listed in this group alone, at 1 in 10.
constexpr std::array<int, 10> GROUP_U { 39, 39, 40, 33, 33, 33, 33, 22, 22, 22 };

// A row only lives inside buildLevelTypes. Its feature list is a view of an array that lasts as
// long as the rows, so the features have to be copied into a vector before the function returns.
struct LevelTypeRow {
    int type;
    EntryState state;
    int pace;
    std::span<const int> deliveries;
    std::initializer_list<FeatureId> features;
};

// Builds each level in place in the map. Level has const members and no default constructor, so it
// can be neither assigned nor created by the map's operator[].
std::map<int, Level> buildLevelTypes()
{
    using E = EntryState;
    using F = FeatureId;
    using L = LevelTypeIds;
    // The pace is given separately from the delivery list and nothing checks that they agree, so a
    // row that gets another list may need another pace too.
    constexpr int RANDOM = Constant::SPEED_RANDOM;
    constexpr int SLOW_PACE = Constant::SPEED_SLOW;
    constexpr int MEDIUM_PACE = Constant::SPEED_MEDIUM;
    constexpr int FAST_PACE = Constant::SPEED_FAST;
    const LevelTypeRow rows[] = {
        { L::standard_slow, E::InitDelivery, SLOW_PACE, SLOW, {} },
        { L::standard_medium, E::InitDelivery, MEDIUM_PACE, MEDIUM, {} },
        { L::standard_fast, E::InitDelivery, FAST_PACE, FAST, {} },
        { L::standard_all, E::InitDelivery, RANDOM, ALL, { F::HiddenSpeedIndicators } },
        { L::standard_slowStraight, E::InitDelivery, SLOW_PACE, SLOW_STRAIGHT, {} },
        { L::standard_fastStraight, E::InitDelivery, FAST_PACE, FAST_STRAIGHT, {} },
        { L::standard_allStraight, E::InitDelivery, RANDOM, ALL_STRAIGHT, { F::HiddenSpeedIndicators } },
        { L::standard_slowStraight_Praco_EasyShots_NoStumps, E::InitDelivery, SLOW_PACE, SLOW_STRAIGHT,
            { F::ShowPraco, F::EasyShots, F::NoStumps } },
        { L::standard_slowStraight_Praco_EasyShots, E::InitDelivery, SLOW_PACE, SLOW_STRAIGHT,
            { F::ShowPraco, F::EasyShots } },
        { L::standard_slowStraight_Praco, E::InitDelivery, SLOW_PACE, SLOW_STRAIGHT, { F::ShowPraco } },
        { L::standard_medium_Praco_EasyShots_NoStumps, E::InitDelivery, MEDIUM_PACE, MEDIUM,
            { F::ShowPraco, F::EasyShots, F::NoStumps } },
        { L::standard_medium_Praco_EasyShots, E::InitDelivery, MEDIUM_PACE, MEDIUM, { F::ShowPraco, F::EasyShots } },
        { L::standard_medium_Praco, E::InitDelivery, MEDIUM_PACE, MEDIUM, { F::ShowPraco } },
        { L::standard_fastStraight_Praco_EasyShots, E::InitDelivery, FAST_PACE, FAST_STRAIGHT,
            { F::ShowPraco, F::EasyShots } },
        { L::standard_fastStraight_Praco, E::InitDelivery, FAST_PACE, FAST_STRAIGHT, { F::ShowPraco } },
        { L::standard_slowDifficult, E::InitDelivery, SLOW_PACE, SLOW_DIFFICULT, {} },
        { L::standard_mediumDifficult, E::InitDelivery, MEDIUM_PACE, MEDIUM_DIFFICULT, {} },
        { L::standard_fastDifficult, E::InitDelivery, FAST_PACE, FAST_DIFFICULT, {} },
        { L::special_fast_Baseballs, E::InitDelivery, FAST_PACE, BASEBALL, { F::Baseballs } },
        { L::special_slowStraight_BigStumps_Praco, E::InitDelivery, SLOW_PACE, SLOW_STRAIGHT,
            { F::BigStumps, F::ShowPraco } },
        { L::special_slow_BigStumps, E::InitDelivery, SLOW_PACE, SLOW, { F::BigStumps } },
        { L::special_slowDifficult_BigStumps, E::InitDelivery, SLOW_PACE, SLOW_DIFFICULT, { F::BigStumps } },
        { L::special_medium_BigStumps_Praco_EasyShots, E::InitDelivery, MEDIUM_PACE, MEDIUM,
            { F::BigStumps, F::ShowPraco, F::EasyShots } },
        { L::special_slowStraight_EvilEye_Praco_EasyShots, E::InitDelivery, SLOW_PACE, SLOW_STRAIGHT,
            { F::EvilEye, F::ShowPraco, F::EasyShots } },
        { L::special_medium_EvilEye, E::InitDelivery, MEDIUM_PACE, MEDIUM, { F::EvilEye } },
        { L::special_mediumDifficult_EvilEye, E::InitDelivery, MEDIUM_PACE, MEDIUM_DIFFICULT, { F::EvilEye } },
        { L::special_fastStraight_GlowBalls_Praco, E::InitDelivery, FAST_PACE, FAST_STRAIGHT,
            { F::GlowBalls, F::ShowPraco } },
        { L::special_fastStraight_GlowBalls, E::InitDelivery, FAST_PACE, FAST_STRAIGHT, { F::GlowBalls } },
        { L::special_fastDifficult_GlowBalls, E::InitDelivery, FAST_PACE, FAST_DIFFICULT, { F::GlowBalls } },
        { L::special_slowStraight_GoldenBalls_Praco_EasyShots_NoStumps, E::InitDelivery, SLOW_PACE, SLOW_STRAIGHT,
            { F::GoldenBalls, F::ShowPraco, F::EasyShots, F::NoStumps } },
        { L::special_medium_GoldenBalls_Praco_EasyShots_NoStumps, E::InitDelivery, MEDIUM_PACE, MEDIUM,
            { F::GoldenBalls, F::ShowPraco, F::EasyShots, F::NoStumps } },
        { L::special_fast_GoldenBalls, E::InitDelivery, FAST_PACE, FAST, { F::GoldenBalls } },
        { L::special_fastDifficult_GoldenBalls, E::InitDelivery, FAST_PACE, FAST_DIFFICULT, { F::GoldenBalls } },
        { L::special_medium_GolfBalls, E::InitDelivery, MEDIUM_PACE, MEDIUM, { F::GolfBalls } },
        { L::special_medium_Invisiballs_Praco, E::InitDelivery, MEDIUM_PACE, MEDIUM, { F::InvisiBalls, F::ShowPraco } },
        { L::special_mediumDifficult_Invisiballs, E::InitDelivery, MEDIUM_PACE, MEDIUM_DIFFICULT, { F::InvisiBalls } },
        { L::special_fastStraight_NoStumps_Praco_EasyShots, E::InitDelivery, FAST_PACE, FAST_STRAIGHT,
            { F::NoStumps, F::ShowPraco, F::EasyShots } },
        { L::special_fastStraight_NoStumps, E::InitDelivery, FAST_PACE, FAST_STRAIGHT, { F::NoStumps } },
        { L::special_fast_SuperSixtySecs, E::InitSixtySecs, FAST_PACE, FAST, { F::SixtySeconds } },
        { L::special_fast_SuperSixtySecs_GoldenBalls, E::InitSixtySecs, FAST_PACE, FAST,
            { F::SixtySeconds, F::GoldenBalls } },
        { L::special_medium_Invisiballs_Praco_NoStumps, E::InitDelivery, MEDIUM_PACE, MEDIUM,
            { F::InvisiBalls, F::ShowPraco, F::NoStumps } },
        { L::test_wicket, E::InitDelivery, FAST_PACE, TEST_WICKET, {} },
    };
    std::map<int, Level> types;
    // The id is passed twice, first as the map key and then as the level's own type, which keeps
    // the two equal. try_emplace does nothing when the key is already there, so of two rows with
    // the same id the first would win silently.
    for (const LevelTypeRow& row : rows)
        types.try_emplace(
            row.type, row.type, row.state, row.pace, row.deliveries, std::vector<FeatureId>(row.features));
    return types;
}

} // namespace

// Points at the same array as the row of special_fast_Baseballs, so bowlsFrom(DELIVERIES_BASEBALL)
// is true for that level. A copy of the array with equal contents would give false.
constinit const std::span<const int> LevelData::DELIVERIES_BASEBALL { BASEBALL };

// constinit makes the compiler reject any initialiser that would have to run at start-up, so these
// spans are ready before any dynamic initialisation in other source files.
constinit const std::span<const int> LevelData::STANDARD_LEVEL_GROUP_A { GROUP_A };
constinit const std::span<const int> LevelData::STANDARD_LEVEL_GROUP_B { GROUP_B };
constinit const std::span<const int> LevelData::STANDARD_LEVEL_GROUP_C { GROUP_C };
constinit const std::span<const int> LevelData::STANDARD_LEVEL_GROUP_D { GROUP_D };
constinit const std::span<const int> LevelData::STANDARD_LEVEL_GROUP_E { GROUP_E };
constinit const std::span<const int> LevelData::STANDARD_LEVEL_GROUP_F { GROUP_F };
constinit const std::span<const int> LevelData::STANDARD_LEVEL_GROUP_G { GROUP_G };
constinit const std::span<const int> LevelData::SPECIAL_LEVEL_GROUP_N { GROUP_N };
constinit const std::span<const int> LevelData::SPECIAL_LEVEL_GROUP_O { GROUP_O };
constinit const std::span<const int> LevelData::SPECIAL_LEVEL_GROUP_P { GROUP_P };
constinit const std::span<const int> LevelData::SPECIAL_LEVEL_GROUP_Q { GROUP_Q };
constinit const std::span<const int> LevelData::SPECIAL_LEVEL_GROUP_R { GROUP_R };
constinit const std::span<const int> LevelData::SPECIAL_LEVEL_GROUP_S { GROUP_S };
constinit const std::span<const int> LevelData::SPECIAL_LEVEL_GROUP_T { GROUP_T };
constinit const std::span<const int> LevelData::SPECIAL_LEVEL_GROUP_U { GROUP_U };

const std::map<int, Level>& LevelData::LEVEL_TYPES()
{
    // Initialised on the first call, and by only one thread if several arrive together. If
    // building throws, the next call tries again.
    static const std::map<int, Level> types = buildLevelTypes();
    return types;
}

const Level* LevelData::findLevelType(int typeId)
{
    // Uses find() and not at(), so an unknown id gives a null pointer for the caller to test and
    // no exception.
    const auto& types = LEVEL_TYPES();
    const auto found = types.find(typeId);
    return found == types.end() ? nullptr : &found->second;
}

} // namespace zorvath
