#pragma once

#include "art/scene/machine/VaridovuzeFace.h"

namespace zorvath::art {

// The face in the blacked-out stadium: the same expressions on the same frames, the plate almost
// black and the eye still glowing.
class VaridovuzeFaceBlackout : public VaridovuzeFace {
public:
    VaridovuzeFaceBlackout();
};

} // namespace zorvath::art
