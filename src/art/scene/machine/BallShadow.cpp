#include "art/scene/machine/BallShadow.h"

#include "art/Palette.h"

#include "platform/Shape.h"

namespace zorvath::art {

BallShadow::BallShadow()
{
    // A dark core fading smoothly to a soft edge: a round gradient squashed to half its height.
    auto& shape = make<platform::Shape>();
    shape.graphics().fill(platform::Path().circle(0, 0, 50),
        platform::Paint::radial(0, 0, 50,
            { platform::GradientStop { 0, palette::SHADOW, 0.55 },
                platform::GradientStop { 0.55, palette::SHADOW, 0.42 },
                platform::GradientStop { 1, palette::SHADOW, 0 } }));
    shape.setScaleY(0.5);
    addChild(shape);
}

} // namespace zorvath::art
