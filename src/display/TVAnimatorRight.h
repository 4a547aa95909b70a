#pragma once

#include "display/TVAnimator.h"

namespace zorvath {

// The right stadium TV.
class TVAnimatorRight : public TVAnimator {
public:
    explicit TVAnimatorRight(platform::Signal<double>& tick);
};

} // namespace zorvath
