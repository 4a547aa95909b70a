#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: big stumps, every miss is out.
class HelpBigStumps : public HelpCard {
public:
    HelpBigStumps();
};

} // namespace zorvath::art
