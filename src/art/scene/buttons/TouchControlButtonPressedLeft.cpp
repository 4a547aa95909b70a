/*
 * Draws the glow once into a single child shape; side -1 puts its bright heart 16 units left.
 */
#include "art/scene/buttons/TouchControlButtonPressedLeft.h"

#include "art/scene/buttons/ShotButtonDrawing.h"

#include "platform/Shape.h"

namespace zorvath::art {

TouchControlButtonPressedLeft::TouchControlButtonPressedLeft()
{
    auto& shape = make<platform::Shape>();
    shotbutton::drawPressedGlow(shape.graphics(), -1);
    addChild(shape);
}

} // namespace zorvath::art
