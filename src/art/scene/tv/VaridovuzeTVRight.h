#pragma once

#include "art/scene/tv/VaridovuzeTv.h"

namespace zorvath::art {

// The machine's face on the right TV.
class VaridovuzeTVRight : public VaridovuzeTv {
public:
    VaridovuzeTVRight();
};

} // namespace zorvath::art
