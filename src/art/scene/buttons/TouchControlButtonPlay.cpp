/*
 * Draws the play sign once, at construction, into a single child shape centred on the origin.
 */
#include "art/scene/buttons/TouchControlButtonPlay.h"

#include "art/scene/buttons/ShotButtonDrawing.h"

#include "platform/Shape.h"

namespace zorvath::art {

TouchControlButtonPlay::TouchControlButtonPlay()
{
    auto& shape = make<platform::Shape>();
    shotbutton::drawPlay(shape.graphics());
    addChild(shape);
}

} // namespace zorvath::art
