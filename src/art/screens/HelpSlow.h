#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: slow pace.
class HelpSlow : public HelpCard {
public:
    HelpSlow();
};

} // namespace zorvath::art
