#include "art/scene/stadium/Blackout.h"

#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

Blackout::Blackout()
{
    // A touch lighter low down, so the field still reads as ground under a glowing ball.
    art().fill(platform::Path().rect(NATIVE_CENTRE_X - 800, NATIVE_CENTRE_Y - 340, 1600, 680),
        platform::Paint::linear(0, 0, 0, 420,
            { { 0, colours::DARKNESS, 0.95 }, { 0.45, colours::DARKNESS, 0.92 }, { 1, colours::DARKNESS, 0.86 } }));
}

} // namespace zorvath::art::stadium
