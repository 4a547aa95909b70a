#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: the ball turns invisible; watch its shadow.
class HelpInvisiBalls : public HelpCard {
public:
    HelpInvisiBalls();
};

} // namespace zorvath::art
