#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Pull: back and across, a horizontal bat swung square through the leg side at the hip.
class Pull0 : public BatsmanClip {
public:
    Pull0();
};

} // namespace zorvath::art
