#pragma once

#include "display/TVAnimator.h"

namespace zorvath {

// The left stadium TV, with the left-hand art and the smash overlay mirrored.
class TVAnimatorLeft : public TVAnimator {
public:
    explicit TVAnimatorLeft(platform::Signal<double>& tick);
};

} // namespace zorvath
