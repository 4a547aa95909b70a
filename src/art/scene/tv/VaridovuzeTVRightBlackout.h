#pragma once

#include "art/scene/tv/VaridovuzeTv.h"

namespace zorvath::art {

// The machine's face on the right TV, in the blacked-out stadium.
class VaridovuzeTVRightBlackout : public VaridovuzeTv {
public:
    VaridovuzeTVRightBlackout();
};

} // namespace zorvath::art
