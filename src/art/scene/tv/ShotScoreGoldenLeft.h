#pragma once

#include "art/scene/tv/ShotScore.h"

namespace zorvath::art {

// A ball's result in gold on the left TV.
class ShotScoreGoldenLeft : public ShotScore {
public:
    ShotScoreGoldenLeft();
};

} // namespace zorvath::art
