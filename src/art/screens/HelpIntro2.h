#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// The second card: timing, runs and the three lives.
class HelpIntro2 : public HelpCard {
public:
    HelpIntro2();
};

} // namespace zorvath::art
