#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: glare lighting.
class HelpGlare : public HelpCard {
public:
    HelpGlare();
};

} // namespace zorvath::art
