#pragma once

#include "art/scene/tv/TvHousing.h"

namespace zorvath::art {

// The right TV's frame, in stage coordinates.
class TVScreenRight : public TvHousing {
public:
    TVScreenRight();
};

} // namespace zorvath::art
