#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Hitting tips after a run of weak shots.
class HelpHitting : public HelpCard {
public:
    HelpHitting();
};

} // namespace zorvath::art
