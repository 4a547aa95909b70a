/*
 * Builds the lives display once, in the constructor. The panel and its balls share one shape, and
 * the crosses are added after it so that they lie on top. Balls and crosses both take their
 * centres from lifeX and LIFE_Y, which keeps each cross on its ball.
 */
#include "art/scene/hud/HudLeftLives.h"

#include "art/Palette.h"

namespace zorvath::art {

HudLeftLives::HudLeftLives()
{
    using platform::GradientStop;
    using platform::Paint;
    using platform::Path;
    using platform::Stroke;
    auto& g = panel_.graphics();
    g.fillAndStroke(Path().roundRect(LEFT, TOP, WIDTH, HEIGHT, 7),
        Paint::linear(
            0, TOP, 0, TOP + HEIGHT, { GradientStop { 0, 0x1A2740, 0.92 }, GradientStop { 1, palette::PANEL, 0.86 } }),
        Stroke::solid(1.6, palette::PANEL_EDGE));
    // Each life is a cricket ball.
    for (int i = 0; i < 3; ++i) {
        // The centres fall at 189, 211 and 233, so balls of radius 8 stay inside the panel's 176
        // to 246.
        const double x = lifeX(i);
        g.fill(Path().circle(x, LIFE_Y, 8),
            Paint::radial(x - 3, LIFE_Y - 3, 11,
                { GradientStop { 0, 0xFF8A80 }, GradientStop { 0.35, palette::BALL_RED },
                    GradientStop { 1, 0x5A0A0C } }));
        g.stroke(Path().moveTo(x - 2, LIFE_Y - 7.7).quadTo(x + 3.5, LIFE_Y, x - 2, LIFE_Y + 7.7),
            Stroke::solid(1.1, 0xFFE7C2));
    }
    addChild(panel_);
    // Lives go from the right, so the first cross falls on the rightmost ball.
    cross1_.setName("cross1");
    cross2_.setName("cross2");
    cross3_.setName("cross3");
    for (LifeCross* cross : { &cross1_, &cross2_, &cross3_ }) {
        cross->setFollowsParent(false);
        addChild(*cross);
    }
}

} // namespace zorvath::art
