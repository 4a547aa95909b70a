#pragma once

#include "art/screens/HelpCard.h"

namespace zorvath::art {

// The bonus mode: thirty balls, one every two seconds, no stumps.
class HelpSuperSixtySecs : public HelpCard {
public:
    HelpSuperSixtySecs();
};

} // namespace zorvath::art
