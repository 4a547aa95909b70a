#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// The super sixth ball: a six starts the bonus mode.
class HelpSuperBallSSS : public HelpCard {
public:
    HelpSuperBallSSS();
};

} // namespace zorvath::art
