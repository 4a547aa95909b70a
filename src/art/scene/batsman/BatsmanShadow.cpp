#include "art/scene/batsman/BatsmanShadow.h"

#include "art/Palette.h"

namespace zorvath::art {

BatsmanShadow::BatsmanShadow()
{
    using platform::GradientStop;
    using platform::Paint;
    using platform::Path;
    // Radial gradients are round, so the ellipse is a circle squashed by an inner shape's scale.
    auto& g = graphics();
    const std::vector<GradientStop> fade { GradientStop { 0, palette::SHADOW, 0.55 },
        GradientStop { 0.6, palette::SHADOW, 0.3 }, GradientStop { 1, palette::SHADOW, 0 } };
    for (int i = 0; i < 5; ++i) {
        const double w = 56 - i * 8;
        const double h = 13 - i * 1.8;
        g.fill(Path().ellipse(4, -2, w, h), Paint::solid(palette::SHADOW, 0.08 + i * 0.03));
    }
    g.fill(Path().ellipse(-18, -3, 12, 5), Paint::radial(-18, -3, 12, fade));
    g.fill(Path().ellipse(20, -1, 13, 5), Paint::radial(20, -1, 13, fade));
}

} // namespace zorvath::art
