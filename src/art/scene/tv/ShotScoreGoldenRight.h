#pragma once

#include "art/scene/tv/ShotScore.h"

namespace zorvath::art {

// A ball's result in gold on the right TV.
class ShotScoreGoldenRight : public ShotScore {
public:
    ShotScoreGoldenRight();
};

} // namespace zorvath::art
