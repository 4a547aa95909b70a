#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// An extra life was gained.
class HelpLifeGained : public HelpCard {
public:
    HelpLifeGained();
};

} // namespace zorvath::art
