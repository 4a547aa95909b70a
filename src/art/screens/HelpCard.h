#pragma once

#include "platform/Graphics.h"
#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <string>

namespace zorvath::art {

// What every help card shares: a panel in the upper part of the safe area with the title, the
// text and a picture, and a hint in the middle below it. The lower corners stay empty, where the
// two shot buttons show their play sign, and so does the top of the safe area, where the HUD and,
// in its right corner above the card, the pause button stand (a 4:3 screen is the safe area's width).
class HelpCard : public platform::TimelineClip {
public:
    // The panel's extent, in card units around the stage centre.
    static constexpr double PANEL_LEFT = -255;
    static constexpr double PANEL_TOP = -160;
    static constexpr double PANEL_WIDTH = 510;
    static constexpr double PANEL_HEIGHT = 216;
    // The centre of the picture, and the half height of its box and of the text beside it.
    static constexpr double PICTURE_X = -145;
    static constexpr double PICTURE_Y = -29;
    static constexpr double CONTENT_HALF_HEIGHT = 78;

protected:
    // `level` adds the text field `level`, which the game sets to the level number.
    HelpCard(const std::string& title, const std::string& text, bool level);

    // The picture on the left of the panel, drawn around its centre within 95 x 75 units.
    [[nodiscard]] platform::Graphics& picture() { return picture_.graphics(); }

private:
    platform::Shape& picture_;
};

} // namespace zorvath::art
