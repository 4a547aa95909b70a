#pragma once

#include "art/scene/stadium/CentredArt.h"

namespace zorvath::art::stadium {

// Lighting overlay of the evil eye: red laser glare from the machine's eye down the pitch.
class Laser : public CentredArt {
public:
    Laser();
};

} // namespace zorvath::art::stadium
