#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/Graphics.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

#include <cstdint>
#include <string>

// Drawing pieces shared by the screens, menus and help cards. Coordinates are art units around
// the symbol's registration point, which the game puts at the stage centre.
namespace zorvath::art {

// Half the size of a drawing that must fill the stage when centred on it: a 32:9 screen shows
// 729 units either side of the centre and 205 above and below.
inline constexpr double FULL_STAGE_HALF_WIDTH = 800;
inline constexpr double FULL_STAGE_HALF_HEIGHT = 420;

// A new shape added on top of `parent`, kept alive by it.
platform::Shape& addShape(platform::DisplayObjectContainer& parent);

struct TextStyle {
    double size { 16 };
    std::uint32_t color { 0xFFFFFF };
    bool bold { true };
    platform::TextAlign align { platform::TextAlign::center };
    double leading { 0 };
    // A family name, or "_sans" for the game's sans.
    std::string font { "_sans" };
};

// A word-wrapped text box at (x, y) of the given size, added on top of `parent`.
platform::TextField& addText(platform::DisplayObjectContainer& parent, const std::string& text, double x, double y,
    double width, double height, const TextStyle& style);

// The translucent black that dims the whole stage behind a modal screen.
void drawStageDim(platform::Graphics& graphics, double alpha);
// A rounded glass panel with a lit edge and a soft glow around it.
void drawPanel(platform::Graphics& graphics, double x, double y, double width, double height);
// A soft round glow fading to nothing at radius `r`.
void drawGlow(platform::Graphics& graphics, double cx, double cy, double r, std::uint32_t color, double alpha);
// A pill-shaped button face: `pressed` sinks it and darkens its top.
void drawButtonFace(platform::Graphics& graphics, double width, double height, bool primary, bool pressed);

// Pictures for the cards and menus.
void drawCricketBall(platform::Graphics& graphics, double cx, double cy, double r);
void drawStumps(platform::Graphics& graphics, double cx, double baseY, double height, double halfWidth);
void drawLife(platform::Graphics& graphics, double cx, double cy, double r);
// The super ball: an energised ball crackling with light, about 32 units across its core.
void drawSuperBall(platform::Graphics& g, double cx, double cy);
void drawSpeaker(platform::Graphics& graphics, double cx, double cy, double size, bool on);
void drawPlaySign(platform::Graphics& graphics, double cx, double cy, double r, std::uint32_t color);
void drawBat(platform::Graphics& graphics, double x, double y, double length, double angleDegrees);
// A shot button as the player sees it: a disc with its arrow pointing left or right.
void drawShotButtonIcon(platform::Graphics& graphics, double cx, double cy, double r, bool left);
// Seen from behind the batsman, within 95 x 75 units of its centre: a ball coming at the stumps,
// for the left button, and one passing wide of them on the right, for the right button.
void drawLineRule(platform::Graphics& graphics, double cx, double cy);
// Seen from behind, within 95 x 75 units of its centre: the batsman waiting and the ball coming
// down to his bat, the press point marked where it passes his elbows.
void drawPressPoint(platform::Graphics& graphics, double cx, double cy);
// The captions of a drawPressPoint centred at (cx, cy) of `parent`: "PRESS" and "TOO LATE".
void addPressPointLabels(platform::DisplayObjectContainer& parent, double cx, double cy);
// The eleven timing slots, perfect in the middle, with their runs.
void drawTimingBar(platform::Graphics& graphics, double cx, double cy, double width, double height);
// A speedometer with its needle at `fraction` of the dial, lit in `color`.
void drawPaceGauge(platform::Graphics& graphics, double cx, double cy, double r, double fraction, std::uint32_t color);

} // namespace zorvath::art
