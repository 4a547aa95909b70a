#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// A wicket cost a life.
class HelpLifeLost : public HelpCard {
public:
    HelpLifeLost();
};

} // namespace zorvath::art
