#pragma once

#include "art/scene/stadium/CentredArt.h"

namespace zorvath::art::stadium {

// Lighting overlay of the spotlit stadium: beams from the far towers onto the pitch and a soft
// flare, translucent, over the batsman and the stumps.
class SpotlightFlare : public CentredArt {
public:
    SpotlightFlare();
};

} // namespace zorvath::art::stadium
