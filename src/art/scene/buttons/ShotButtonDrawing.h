#pragma once

#include "platform/Graphics.h"

// The shot buttons' drawings, about the button centre. `side` is -1 for the left button and 1 for
// the right, which is its mirror image.
namespace zorvath::art::shotbutton {

// The drawing stays within this radius of the centre: it is also what a press hits.
inline constexpr double RADIUS = 44;
inline constexpr double GLOW_RADIUS = 58;

void drawButton(platform::Graphics& g, double side);
void drawPressedGlow(platform::Graphics& g, double side);
void drawPlay(platform::Graphics& g);

} // namespace zorvath::art::shotbutton
