#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// The super sixth ball: a six earns a life.
class HelpSuperBallLife : public HelpCard {
public:
    HelpSuperBallLife();
};

} // namespace zorvath::art
