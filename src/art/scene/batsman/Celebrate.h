#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Bat and fists raised to the crowd, punching the air twice.
class Celebrate : public BatsmanClip {
public:
    Celebrate();

    static constexpr int FRAMES { 30 };
};

} // namespace zorvath::art
