#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/Graphics.h"

#include <array>
#include <cstdint>
#include <string>

namespace zorvath::art {

class TvImages;

// The night stadium as the splash and the menus show it, centred on the registration point and
// covering screens up to 32:9: the game's own stadium with its floodlights blazing, dimmed towards
// the edges and, by `centreDim`, behind the middle where a menu stands, its big screens on top.
// Gives the pictures of the two big screens, left and right, which show the welcome.
std::array<TvImages*, 2> addNightStadium(platform::DisplayObjectContainer& parent, double centreDim);

// The game's logo, its letters `size` units high and centred on x = 0 with their box's top at
// `top`: gold letters cut out of the night by a dark edge, an ember glow beneath and a ball
// streaking under them. Gives the logo, one child of `parent`.
platform::DisplayObject& addLogo(platform::DisplayObjectContainer& parent, double top, double size);
// A one-line title in the logo's lettering, `size` units high, centred on x = 0.
void addGoldLettering(platform::DisplayObjectContainer& parent, const std::string& text, double top, double size);

// A scoreboard's steel-framed board with a row of lit lamps along its top; its dark face starts
// 18 units below `top`.
void drawLampBoard(platform::Graphics& g, double left, double top, double width, double height);
// The face's colour, for what is drawn on it.
inline constexpr std::uint32_t BOARD_FACE = 0x0A0D14;

} // namespace zorvath::art
