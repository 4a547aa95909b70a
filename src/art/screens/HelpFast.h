#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: fast pace.
class HelpFast : public HelpCard {
public:
    HelpFast();
};

} // namespace zorvath::art
