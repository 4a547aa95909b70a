/*
 * Sets up a bold, centred text field whose middle lies on the holder's origin, leaving the text
 * itself empty.
 */
#include "art/scene/stadium/TiersTextHolder.h"

#include "art/Palette.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

TiersTextHolder::TiersTextHolder()
{
    platform::TextFormat format;
    format.size = BANNER_TEXT_SIZE;
    format.bold = true;
    format.color = palette::TEXT;
    format.align = platform::TextAlign::center;
    textField_.setDefaultTextFormat(format);
    // Two units taller than the banner strip: 146 - 130 + 2 = 18, so the field runs from -9 to 9.
    const double height = BANNER_BOTTOM_Y - BANNER_TOP_Y + 2;
    textField_.setWidth(BANNER_TEXT_WIDTH);
    textField_.setHeight(height);
    textField_.setX(-BANNER_TEXT_WIDTH / 2);
    textField_.setY(-height / 2);
    textField_.setName("textField");
    addChild(textField_);
}

} // namespace zorvath::art::stadium
