/*
 * Plain colour values without an alpha byte, since the drawing code passes opacity separately to
 * its paints and glows.
 */
#pragma once

#include <cstdint>

// Colours of the stadium beyond the shared palette (0xRRGGBB).
namespace zorvath::art::stadium::colours {

inline constexpr std::uint32_t ROOF = 0x0B0F1A;
inline constexpr std::uint32_t ROOF_EDGE = 0x2A3147;
inline constexpr std::uint32_t FASCIA = 0x0E1322;
inline constexpr std::uint32_t WINDOW_GLOW = 0xFFE3A3;
inline constexpr std::uint32_t BOARD = 0x12203A;
inline constexpr std::uint32_t BOARD_LIGHT = 0x2D8CFF;
inline constexpr std::uint32_t BOARD_WARM = 0xFF8A3D;
inline constexpr std::uint32_t CROWD_SHIRT = 0xD9D2C0;
inline constexpr std::uint32_t CROWD_DARK = 0x1B1E28;
inline constexpr std::uint32_t CROWD_RED = 0xB0343A;
inline constexpr std::uint32_t MOW_LIGHT = 0x3F9A4E;
inline constexpr std::uint32_t GRASS_NEAR = 0x0B2E17;
inline constexpr std::uint32_t TURF_WORN = 0x9C8453;
inline constexpr std::uint32_t HAZE = 0xCFD8FF;
// The top byte must stay zero: Spotlights shifts each sample's alpha into bits 24 to 31 and ORs
// this value below it, so anything set there would corrupt the darkness. At alpha 128 the pixel
// becomes 0x8002040A.
inline constexpr std::uint32_t DARKNESS = 0x02040A;
inline constexpr std::uint32_t LASER_RED = 0xFF1E1E;
inline constexpr std::uint32_t LASER_CORE = 0xFFD0C8;
inline constexpr std::uint32_t SEARCHLIGHT = 0xDCE6FF;
inline constexpr std::uint32_t FLASH = 0xFFFFFF;

} // namespace zorvath::art::stadium::colours
