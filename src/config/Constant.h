/*
 * Gathers fixed values that need no object: speed codes, colour transforms, plain RGB numbers and
 * text labels. The colours come in layers, with named colours first and then speed names that
 * refer to them, so changing a colour also changes the speed tint bound to it. The tier
 * backgrounds are separate numbers and do not follow such a change.
 */
#pragma once

#include "platform/ColorTransform.h"

#include <cstdint>
#include <string_view>

namespace zorvath {

// Speed codes, the tints and banner colours that show a ball's speed, and the labels and state
// names the game passes to the scene.
class Constant {
public:
    Constant() = delete;

    // The level table uses these codes as a level's pace. Codes 1 to 3 equal the first digit of
    // the delivery ids in the slow, medium and fast lists (1121, 2122, 3121), and 0 marks levels
    // whose list mixes speeds.
    static constexpr int SPEED_RANDOM = 0;
    static constexpr int SPEED_SLOW = 1;
    static constexpr int SPEED_MEDIUM = 2;
    static constexpr int SPEED_FAST = 3;

    using ColorTransform = platform::ColorTransform;

    static constexpr ColorTransform COLOR_TRANSFORM_STANDARD {};
    static constexpr ColorTransform COLOR_TRANSFORM_RED = ColorTransform::solid(0xFF0000);
    static constexpr ColorTransform COLOR_TRANSFORM_ORANGE = ColorTransform::solid(0xFFA500);
    static constexpr ColorTransform COLOR_TRANSFORM_GREEN = ColorTransform::solid(0x00CC00);
    static constexpr ColorTransform COLOR_TRANSFORM_GREY = ColorTransform::solid(0x666666);
    static constexpr ColorTransform COLOR_TRANSFORM_BLUE = ColorTransform::solid(0x3333FF);
    // The BOWLO set is lighter than the plain one (red 0xFF3333 against 0xFF0000), except for
    // orange, which has the same value in both but is still a separate object.
    static constexpr ColorTransform COLOR_TRANSFORM_BOWLO_RED = ColorTransform::solid(0xFF3333);
    static constexpr ColorTransform COLOR_TRANSFORM_BOWLO_ORANGE = ColorTransform::solid(0xFFA500);
    static constexpr ColorTransform COLOR_TRANSFORM_BOWLO_GREEN = ColorTransform::solid(0x00FF00);
    static constexpr ColorTransform COLOR_TRANSFORM_BOWLO_GREY = ColorTransform::solid(0x999999);
    static constexpr ColorTransform COLOR_TRANSFORM_BOWLO_BLUE = ColorTransform::solid(0x6666FF);
    static constexpr ColorTransform COLOR_TRANSFORM_DIM { 0.2, 0.2, 0.2, 1, 0, 0, 0, 0 };
    static constexpr ColorTransform COLOR_TRANSFORM_DIM_SLIGHT { 0.4, 0.4, 0.4, 1, 0, 0, 0, 0 };
    // Its first three values are the reciprocals of those in COLOR_TRANSFORM_DIM: 0.2 * 5 = 1.
    // They do not match DIM_SLIGHT, where 0.4 * 5 = 2.
    static constexpr ColorTransform COLOR_TRANSFORM_DIM_REVERSE { 5, 5, 5, 1, 0, 0, 0, 0 };
    // Not the same green as COLOR_TRANSFORM_GREEN: 0x00CA00 against 0x00CC00.
    static constexpr ColorTransform COLOR_TRANSFORM_GREEN_HUD = ColorTransform::solid(0x00CA00);

    // The speed tints are the colour objects themselves, not copies.
    static constexpr const ColorTransform& COLOR_TRANSFORM_FAST = COLOR_TRANSFORM_RED;
    // Being references, these have the same address as the colour they name. They must stay below
    // the colours, since a constexpr member can only be bound to one already declared.
    static constexpr const ColorTransform& COLOR_TRANSFORM_MEDIUM = COLOR_TRANSFORM_ORANGE;
    static constexpr const ColorTransform& COLOR_TRANSFORM_SLOW = COLOR_TRANSFORM_GREEN;
    static constexpr const ColorTransform& COLOR_TRANSFORM_RANDOM = COLOR_TRANSFORM_GREY;
    static constexpr const ColorTransform& COLOR_TRANSFORM_BOWLO_FAST = COLOR_TRANSFORM_BOWLO_RED;
    static constexpr const ColorTransform& COLOR_TRANSFORM_BOWLO_MEDIUM = COLOR_TRANSFORM_BOWLO_ORANGE;
    static constexpr const ColorTransform& COLOR_TRANSFORM_BOWLO_SLOW = COLOR_TRANSFORM_BOWLO_GREEN;
    static constexpr const ColorTransform& COLOR_TRANSFORM_BOWLO_RANDOM = COLOR_TRANSFORM_BOWLO_GREY;

    // Plain 0xRRGGBB numbers, not transforms. Fast, medium and slow repeat the values of the plain
    // tints, but random uses the lighter grey of the BOWLO set, 0x999999 and not 0x666666.
    static constexpr std::uint32_t TIER_BACKGROUND_FAST = 0xFF0000;
    static constexpr std::uint32_t TIER_BACKGROUND_MEDIUM = 0xFFA500;
    static constexpr std::uint32_t TIER_BACKGROUND_SLOW = 0x00CC00;
    static constexpr std::uint32_t TIER_BACKGROUND_RANDOM = 0x999999;

    static constexpr std::string_view BOWLO_FRAME_STRAIGHT = "straight";
    static constexpr std::string_view BOWLO_FRAME_FROWN = "frown";
    static constexpr std::string_view BOWLO_FRAME_SURPRISED = "surprised";
    static constexpr std::string_view BOWLO_FRAME_SINISTER = "sinister";
    static constexpr std::string_view BOWLO_FRAME_CLOSED = "closed";
    static constexpr std::string_view BOWLO_FRAME_CLOSING = "closing";

    // These are views of string literals, so they stay valid for the whole run and can be stored
    // without copying the text.
    static constexpr std::string_view TV_GLOWBALL = "glowball";
    static constexpr std::string_view TV_GOLFBALL = "golfball";
    static constexpr std::string_view TV_INVISIBALL = "invisiball";
    static constexpr std::string_view TV_GOLDENBALL = "goldenball";
    static constexpr std::string_view TV_GLARE = "glare";
    static constexpr std::string_view TV_NOSTUMPS = "nostumps";
    static constexpr std::string_view TV_BIGSTUMPS = "bigstumps";
    // The baseball image carries this label in the TV art.
    static constexpr std::string_view TV_BASEBALL = "superbat";
    static constexpr std::string_view TV_HIDDEN = "hidden";
    static constexpr std::string_view TV_EVILEYE = "evileye";
    static constexpr std::string_view TV_SUPERBALL = "superball";
    static constexpr std::string_view TV_GAMEOVER = "gameover";
    static constexpr std::string_view TV_WELCOME = "welcome";
};

} // namespace zorvath
