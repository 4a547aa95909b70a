/*
 * Compile-time colour constants that the drawing code combines with the palette's; being inline,
 * they can be included from many source files and still have one definition each.
 */
#pragma once

#include <cstdint>

// Colours of the machine, the pitch furniture, the balls and the shot buttons that the shared
// palette does not hold. Colours are 0xRRGGBB.
namespace zorvath::art::machinecolours {

// The darkest metal: it outlines the machine's parts, ends several of its gradients and fills the
// hole behind the face, so a change here shows in many places.
inline constexpr std::uint32_t STEEL_BLACK = 0x0A0C12;
inline constexpr std::uint32_t STEEL_EDGE = 0xC9D2E3;
// Stands in for the palette's trim colour on the brow of a blacked-out face.
inline constexpr std::uint32_t TRIM_DARK = 0x6E1A14;
inline constexpr std::uint32_t LAMP_RED = 0xFF2A1A;
// The eye is painted in this colour before any tint is applied.
inline constexpr std::uint32_t EYE_DEFAULT = 0xFF3333;
inline constexpr std::uint32_t BULGE_SKIN = 0x4A2E3A;
inline constexpr std::uint32_t BULGE_VEIN = 0xE0405A;
inline constexpr std::uint32_t RUNWAY_LAMP = 0xFFE9A8;
inline constexpr std::uint32_t RUNWAY_CORE = 0xFFFFFF;
inline constexpr std::uint32_t FLOODLIGHT_CHARGE = 0xFFE0A0;
inline constexpr std::uint32_t PRACO_RING = 0x3CF0FF;
inline constexpr std::uint32_t STUMP_WOOD = 0xE9D7A8;
inline constexpr std::uint32_t STUMP_SHADE = 0xA88C5A;
inline constexpr std::uint32_t SIGHTSCREEN_FACE = 0x0B1424;
inline constexpr std::uint32_t SIGHTSCREEN_FRAME = 0x5A6478;
inline constexpr std::uint32_t BALL_SEAM = 0xF3E2C0;
inline constexpr std::uint32_t BALL_DEEP_RED = 0x7A0A10;
inline constexpr std::uint32_t GOLD_DEEP = 0x9A6A05;
inline constexpr std::uint32_t GOLD_LIGHT = 0xFFF2A8;
inline constexpr std::uint32_t SUPER_CORE = 0xE8FDFF;
inline constexpr std::uint32_t SUPER_MID = 0x39D5FF;
inline constexpr std::uint32_t SUPER_EDGE = 0x5A24E0;
// Shades the dark side of the baseball as well as the golf ball.
inline constexpr std::uint32_t GOLF_SHADE = 0xC9CED6;
inline constexpr std::uint32_t BASEBALL_STITCH = 0xD0202A;
inline constexpr std::uint32_t BUTTON_FACE = 0x14233D;
inline constexpr std::uint32_t BUTTON_FACE_LIGHT = 0x2D4E7E;
inline constexpr std::uint32_t PLAY_GREEN = 0x2EE86B;
inline constexpr std::uint32_t PLAY_GREEN_DARK = 0x0B5A2A;

} // namespace zorvath::art::machinecolours
