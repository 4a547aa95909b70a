#pragma once

#include "art/scene/tv/VaridovuzeTv.h"

namespace zorvath::art {

// The machine's face on the left TV, in the blacked-out stadium.
class VaridovuzeTVLeftBlackout : public VaridovuzeTv {
public:
    VaridovuzeTVLeftBlackout();
};

} // namespace zorvath::art
