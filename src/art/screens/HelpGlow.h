#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: glowing balls in a blacked-out stadium.
class HelpGlow : public HelpCard {
public:
    HelpGlow();
};

} // namespace zorvath::art
