#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Square cut: back foot across, a flat bat slashing out to the off side.
class Cut0 : public BatsmanClip {
public:
    Cut0();
};

} // namespace zorvath::art
