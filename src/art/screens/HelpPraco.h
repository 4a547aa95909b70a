#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: the pitch marker shows where each ball lands.
class HelpPraco : public HelpCard {
public:
    HelpPraco();
};

} // namespace zorvath::art
