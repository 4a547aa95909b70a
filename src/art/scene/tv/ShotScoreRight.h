#pragma once

#include "art/scene/tv/ShotScore.h"

namespace zorvath::art {

// A ball's result in red on the right TV.
class ShotScoreRight : public ShotScore {
public:
    ShotScoreRight();
};

} // namespace zorvath::art
