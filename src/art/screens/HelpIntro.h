#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// The first card: how to bat, with the `arrow` pointing down at the left shot button.
class HelpIntro : public HelpCard {
public:
    HelpIntro();
};

} // namespace zorvath::art
