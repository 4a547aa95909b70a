#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: golden balls, runs times six.
class HelpGoldenBalls : public HelpCard {
public:
    HelpGoldenBalls();
};

} // namespace zorvath::art
