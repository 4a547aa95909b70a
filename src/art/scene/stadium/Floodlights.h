#pragma once

#include "art/scene/stadium/CentredArt.h"

namespace zorvath::art::stadium {

// Lighting overlay of the floodlit stadium: glare around the lamp banks and a haze over the field.
class Floodlights : public CentredArt {
public:
    Floodlights();
};

} // namespace zorvath::art::stadium
