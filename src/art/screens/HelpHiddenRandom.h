#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: the pace is hidden and the paces are mixed.
class HelpHiddenRandom : public HelpCard {
public:
    HelpHiddenRandom();
};

} // namespace zorvath::art
