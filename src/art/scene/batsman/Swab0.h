#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Swab: a big cross-batted leg-side swat, wound up high and wrapped low round the body.
class Swab0 : public BatsmanClip {
public:
    Swab0();
};

} // namespace zorvath::art
