#include "art/scene/stadium/Spotlights.h"

#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

using platform::Paint;
using platform::Path;

namespace {

// The pool is an ellipse: the darkness is drawn in a space squashed by this much vertically.
constexpr double SQUASH = 0.5;
constexpr NativePoint POOL { PITCH_CENTRE_X, 262 };

} // namespace

Spotlights::Spotlights()
{
    artShape().setScaleY(SQUASH);
    auto& g = art();
    const double top = NATIVE_CENTRE_Y - 340;
    const double bottom = NATIVE_CENTRE_Y + 340;
    const double left = NATIVE_CENTRE_X - 800;
    const double width = 1600;
    // Drawn unsquashed as a radial in a stretched frame: rows are scaled back by SQUASH.
    Path area;
    area.rect(left, top / SQUASH, width, (bottom - top) / SQUASH);
    g.fill(std::move(area),
        Paint::radial(POOL.x, POOL.y / SQUASH, 600,
            { { 0, colours::DARKNESS, 0 }, { 0.2, colours::DARKNESS, 0.06 }, { 0.42, colours::DARKNESS, 0.5 },
                { 0.7, colours::DARKNESS, 0.66 }, { 1, colours::DARKNESS, 0.74 } }));
}

} // namespace zorvath::art::stadium
