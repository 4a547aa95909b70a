#pragma once

#include "art/scene/stadium/CentredArt.h"

namespace zorvath::art::stadium {

// The blacked-out stadium composed over the background: near-total dark, the pitch barely seen.
class Blackout : public CentredArt {
public:
    Blackout();
};

} // namespace zorvath::art::stadium
