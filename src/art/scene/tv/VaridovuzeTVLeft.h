#pragma once

#include "art/scene/tv/VaridovuzeTv.h"

namespace zorvath::art {

// The machine's face on the left TV.
class VaridovuzeTVLeft : public VaridovuzeTv {
public:
    VaridovuzeTVLeft();
};

} // namespace zorvath::art
