#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Leg glance: a quiet front-foot push, the wrists turning the ball fine down the leg side.
class Glance0 : public BatsmanClip {
public:
    Glance0();
};

} // namespace zorvath::art
