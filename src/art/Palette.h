/*
 * Gives the drawing code one shared set of compile-time colours. They carry no alpha, so opacity
 * is passed separately wherever a paint, stroke or gradient stop is made.
 */
#pragma once

#include <cstdint>

// One palette for the whole game: a floodlit stadium at night. Colours are 0xRRGGBB.
namespace zorvath::art::palette {

// Sky and stadium structure.
inline constexpr std::uint32_t NIGHT_SKY_TOP = 0x050914;
// Two hex digits per channel: 0x1A2A4A is red 26, green 42, blue 74.
inline constexpr std::uint32_t NIGHT_SKY_HORIZON = 0x1A2A4A;
inline constexpr std::uint32_t STAND_DARK = 0x151B2B;
inline constexpr std::uint32_t STAND_LIT = 0x2E3A57;
// Also the colour of the batsman's pad buckles and the grille of his helmet, so a change here
// reaches beyond the stadium.
inline constexpr std::uint32_t STEEL = 0x8A94A8;
inline constexpr std::uint32_t STEEL_DARK = 0x3C4456;

// Floodlight glow.
inline constexpr std::uint32_t FLOODLIGHT_WHITE = 0xFFF6DC;
inline constexpr std::uint32_t FLOODLIGHT_WARM = 0xFFD98A;

// Field.
inline constexpr std::uint32_t OUTFIELD_DARK = 0x0F3D1E;
inline constexpr std::uint32_t OUTFIELD_LIGHT = 0x1E6B33;
inline constexpr std::uint32_t PITCH_TURF = 0xB8A46A;
inline constexpr std::uint32_t PITCH_TURF_DARK = 0x8C7A4A;
inline constexpr std::uint32_t CREASE_WHITE = 0xF4F4EE;

// Crowd texture.
inline constexpr std::uint32_t CROWD_A = 0x6B4A5E;
inline constexpr std::uint32_t CROWD_B = 0x3F5A7A;
inline constexpr std::uint32_t CROWD_C = 0x8A7650;

// The machine.
inline constexpr std::uint32_t MACHINE_BODY = 0x2B2F3A;
inline constexpr std::uint32_t MACHINE_BODY_LIGHT = 0x59606F;
inline constexpr std::uint32_t MACHINE_TRIM = 0xC0392B;

// The batsman.
inline constexpr std::uint32_t KIT_WHITE = 0xF2F0E8;
// On the batsman this serves as the near trouser leg, the shirt's folds and seams and the ribs of
// the pads; changing it shifts all of them together.
inline constexpr std::uint32_t KIT_SHADE = 0xB9B6AC;
// The middle tone of the helmet's gradient; its highlight and its darkest tone are set beside the
// figure's drawing code and need matching by hand.
inline constexpr std::uint32_t HELMET = 0x1F3A7A;
inline constexpr std::uint32_t SKIN = 0xC68A5E;
inline constexpr std::uint32_t BAT_WILLOW = 0xE3C98F;
inline constexpr std::uint32_t BAT_GRIP = 0x202020;

// Balls.
inline constexpr std::uint32_t BALL_RED = 0xD8262B;
inline constexpr std::uint32_t BALL_GOLD = 0xFFC727;
inline constexpr std::uint32_t BALL_WHITE = 0xFAFAFA;
inline constexpr std::uint32_t SHADOW = 0x000000;

// HUD and screens.
inline constexpr std::uint32_t PANEL = 0x0B1220;
inline constexpr std::uint32_t PANEL_EDGE = 0x3FA9F5;
inline constexpr std::uint32_t ACCENT = 0xFFB000;
inline constexpr std::uint32_t ACCENT_HOT = 0xFF4A1C;
inline constexpr std::uint32_t TEXT = 0xFFFFFF;
inline constexpr std::uint32_t TEXT_DIM = 0xA8B3C7;
inline constexpr std::uint32_t HUD_GREEN = 0x36E06B;

// The pace colours the game tints with.
inline constexpr std::uint32_t PACE_SLOW = 0x00FF00;
inline constexpr std::uint32_t PACE_MEDIUM = 0xFFA500;
// Not a pure red: green and blue stay at 51 out of 255.
inline constexpr std::uint32_t PACE_FAST = 0xFF3333;

} // namespace zorvath::art::palette
