#pragma once

#include "art/scene/stadium/CentredArt.h"

namespace zorvath::art::stadium {

// Lighting overlay of the glare lighting: the floodlights burning into the view, washing it out.
class Glare : public CentredArt {
public:
    Glare();
};

} // namespace zorvath::art::stadium
