#pragma once

#include <cstdint>

// Screen colours beyond the shared palette, kept with the screens that use them.
namespace zorvath::art::screencolours {

inline constexpr std::uint32_t PANEL_TOP = 0x1A2A4A;
inline constexpr std::uint32_t PANEL_BOTTOM = 0x0B1220;
inline constexpr std::uint32_t BUTTON_TOP = 0xFFC94A;
inline constexpr std::uint32_t BUTTON_BOTTOM = 0xE08A00;
inline constexpr std::uint32_t BUTTON_PRESSED_TOP = 0xC96F00;
inline constexpr std::uint32_t BUTTON_PRESSED_BOTTOM = 0xFFB000;
inline constexpr std::uint32_t BUTTON_TEXT = 0x1B1206;
inline constexpr std::uint32_t QUIET_BUTTON_TOP = 0x3C4F75;
inline constexpr std::uint32_t QUIET_BUTTON_BOTTOM = 0x1D2A45;
inline constexpr std::uint32_t SUPER_BALL = 0x8A5CFF;
inline constexpr std::uint32_t SUPER_BALL_GLOW = 0x4FD8FF;
inline constexpr std::uint32_t LIFE_RED = 0xE8343A;

// How dark the full-stage dims are: the stadium still shows through.
inline constexpr double BACKDROP_ALPHA = 0.7;
inline constexpr double CARD_BACKDROP_ALPHA = 0.55;

} // namespace zorvath::art::screencolours
