/*
 * Reuses TvHousing's drawing by sending x to 2 * STAGE_MIRROR_X - x.
 */
#include "art/scene/tv/TVScreenLeft.h"

#include "art/SceneAnchors.h"

namespace zorvath::art {

TVScreenLeft::TVScreenLeft()
{
    housing_.setX(2 * STAGE_MIRROR_X);
    housing_.setScaleX(-1);
    addChild(housing_);
}

} // namespace zorvath::art
