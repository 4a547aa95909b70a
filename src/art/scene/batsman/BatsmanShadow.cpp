#include "art/scene/batsman/BatsmanShadow.h"

#include "art/Palette.h"
#include "art/scene/stadium/StadiumDrawing.h"

namespace zorvath::art {

BatsmanShadow::BatsmanShadow()
{
    // A soft pool under him, darker under each foot, every edge fading out smoothly.
    auto& g = graphics();
    stadium::addEllipticGlow(g, 4, -2, 58, 13.5, palette::SHADOW, 0.5);
    stadium::addEllipticGlow(g, -18, -3, 14, 5.5, palette::SHADOW, 0.45);
    stadium::addEllipticGlow(g, 20, -1, 15, 5.5, palette::SHADOW, 0.45);
}

} // namespace zorvath::art
