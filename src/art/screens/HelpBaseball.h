#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// Level card: baseballs, where a six is a home run.
class HelpBaseball : public HelpCard {
public:
    HelpBaseball();
};

} // namespace zorvath::art
