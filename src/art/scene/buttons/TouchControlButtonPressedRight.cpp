/*
 * Draws the glow once into a single child shape; side 1 puts its bright heart 16 units right.
 */
#include "art/scene/buttons/TouchControlButtonPressedRight.h"

#include "art/scene/buttons/ShotButtonDrawing.h"

#include "platform/Shape.h"

namespace zorvath::art {

TouchControlButtonPressedRight::TouchControlButtonPressedRight()
{
    auto& shape = make<platform::Shape>();
    shotbutton::drawPressedGlow(shape.graphics(), 1);
    addChild(shape);
}

} // namespace zorvath::art
