#include "art/scene/stadium/Laser.h"

#include "art/GameLayoutValues.h"
#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

using platform::Paint;

Laser::Laser()
{
    using namespace layout;
    const double eyeX
        = VARIDOVUZE.x + (VARIDOVUZE_BODY.x + VARIDOVUZE_FACE.x * VARIDOVUZE_BODY.scaleX) * VARIDOVUZE.scaleX;
    const double eyeY
        = VARIDOVUZE.y + (VARIDOVUZE_BODY.y + VARIDOVUZE_FACE.y * VARIDOVUZE_BODY.scaleY) * VARIDOVUZE.scaleY;
    auto& g = art();
    // A red cast over the view, strongest round the machine. Kept to a box a little wider than the
    // always-visible area: the overlay is cached as an image of its bounds.
    const double castRadius = 380;
    g.fill(platform::Path().rect(eyeX - castRadius, -40, 2 * castRadius, 480),
        Paint::radial(eyeX, eyeY + 60, castRadius,
            { { 0, colours::LASER_RED, 0.3 }, { 0.45, colours::LASER_RED, 0.14 }, { 1, colours::LASER_RED, 0 } }));
    // Beams fanning from the eye toward the batsman.
    const double bottom = 430;
    for (const auto& [endX, width, alpha] :
        { std::tuple { 330.0, 5.0, 0.3 }, { 452.0, 8.0, 0.42 }, { 600.0, 5.0, 0.3 } }) {
        g.fill(polygon({ eyeX - 0.8, eyeY, eyeX + 0.8, eyeY, endX + width, bottom, endX - width, bottom }),
            Paint::linear(eyeX, eyeY, endX, bottom,
                { { 0, colours::LASER_CORE, alpha + 0.3 }, { 0.2, colours::LASER_RED, alpha },
                    { 1, colours::LASER_RED, alpha * 0.25 } }));
    }
    // Where the middle beam strikes the batsman's chest.
    fillGlow(g, BATSMAN_BODY.x + 4, BATSMAN_BODY.y - 20, 18, colours::LASER_RED, 0.55);
    fillGlow(g, eyeX, eyeY, 70, colours::LASER_RED, 0.7);
    fillGlow(g, eyeX, eyeY, 14, colours::LASER_CORE, 0.95);
}

} // namespace zorvath::art::stadium
