/*
 * Draws the button once into a single child shape; side 1 puts the chevron's tip at x = 16.
 */
#include "art/scene/buttons/TouchControlButtonRight.h"

#include "art/scene/buttons/ShotButtonDrawing.h"

#include "platform/Shape.h"

namespace zorvath::art {

TouchControlButtonRight::TouchControlButtonRight()
{
    auto& shape = make<platform::Shape>();
    shotbutton::drawButton(shape.graphics(), 1);
    addChild(shape);
}

} // namespace zorvath::art
