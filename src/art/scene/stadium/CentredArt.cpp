/*
 * Positions and attaches the shape before a derived constructor draws into it through art().
 */
#include "art/scene/stadium/CentredArt.h"

#include "art/scene/stadium/StadiumDrawing.h"

namespace zorvath::art::stadium {

CentredArt::CentredArt()
{
    placeAtNativeOrigin(art_);
    addChild(art_);
}

} // namespace zorvath::art::stadium
