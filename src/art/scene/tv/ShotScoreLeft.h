#pragma once

#include "art/scene/tv/ShotScore.h"

namespace zorvath::art {

// A ball's result in red on the left TV.
class ShotScoreLeft : public ShotScore {
public:
    ShotScoreLeft();
};

} // namespace zorvath::art
