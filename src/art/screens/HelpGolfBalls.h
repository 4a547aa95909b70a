#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: golf balls, a small ball and tighter timing.
class HelpGolfBalls : public HelpCard {
public:
    HelpGolfBalls();
};

} // namespace zorvath::art
