#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: the machine's evil eye and its red laser light.
class HelpEvilEye : public HelpCard {
public:
    HelpEvilEye();
};

} // namespace zorvath::art
