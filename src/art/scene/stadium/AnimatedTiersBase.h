#pragma once

#include "art/scene/stadium/CentredArt.h"

namespace zorvath::art::stadium {

// The banner's base: an LED strip along the lower tier's front, registration point at the native
// centre. Code tints it one flat colour, so its detail is all in its transparency.
class AnimatedTiersBase : public CentredArt {
public:
    AnimatedTiersBase();
};

} // namespace zorvath::art::stadium
