#include "art/scene/machine/BallShadow.h"

#include "art/Palette.h"

#include "platform/Shape.h"

namespace zorvath::art {

BallShadow::BallShadow()
{
    // Nested translucent ellipses give the shadow a soft edge and a dark core.
    auto& shape = make<platform::Shape>();
    auto& g = shape.graphics();
    g.fill(platform::Path().ellipse(0, 0, 50, 25), platform::Paint::solid(palette::SHADOW, 0.18));
    g.fill(platform::Path().ellipse(0, 0, 40, 20), platform::Paint::solid(palette::SHADOW, 0.2));
    g.fill(platform::Path().ellipse(0, 0, 28, 14), platform::Paint::solid(palette::SHADOW, 0.25));
    addChild(shape);
}

} // namespace zorvath::art
