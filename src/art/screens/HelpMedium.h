#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: medium pace.
class HelpMedium : public HelpCard {
public:
    HelpMedium();
};

} // namespace zorvath::art
