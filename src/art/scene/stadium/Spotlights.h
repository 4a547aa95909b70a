#pragma once

#include "art/scene/stadium/CentredArt.h"

namespace zorvath::art::stadium {

// The normal-play look composed over the background: the stadium darkened, with pools of light on
// the pitch and where the batsman stands. Covers 32:9 screens from the native centre.
class Spotlights : public CentredArt {
public:
    Spotlights();
};

} // namespace zorvath::art::stadium
