#pragma once

#include "art/scene/tv/TvHousing.h"

#include "platform/DisplayObjectContainer.h"

namespace zorvath::art {

// The left TV's frame: the right one mirrored about the stage's centre line.
class TVScreenLeft : public platform::DisplayObjectContainer {
public:
    TVScreenLeft();

private:
    TvHousing housing_;
};

} // namespace zorvath::art
