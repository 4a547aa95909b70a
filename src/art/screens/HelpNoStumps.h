#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: no stumps, no wickets.
class HelpNoStumps : public HelpCard {
public:
    HelpNoStumps();
};

} // namespace zorvath::art
