/*
 * Draws the batsman once in his own space, then places and scales the shape to agree with inClip.
 */
#include "art/scene/swap/StandingBatsman.h"

#include "art/GameLayoutValues.h"
#include "art/scene/batsman/BatsmanClip.h"
#include "art/scene/batsman/BatsmanFigure.h"

namespace zorvath::art {

StandingBatsman::StandingBatsman()
{
    BatsmanFigure::draw(graphics(), BatsmanClip::standing());
    const Point2 feet = inClip({ 0, 0 });
    setX(feet.x);
    setY(feet.y);
    setScaleX(layout::BATSMAN.scaleX);
    setScaleY(layout::BATSMAN.scaleY);
}

Point2 StandingBatsman::inClip(Point2 local)
{
    // Scaled first, then offset, as the shape itself is; subtracting STAGE_MIRROR_X puts x = 0 on
    // the centre line.
    return { layout::BATSMAN.x - STAGE_MIRROR_X + local.x * layout::BATSMAN.scaleX,
        layout::BATSMAN.y + local.y * layout::BATSMAN.scaleY };
}

} // namespace zorvath::art
