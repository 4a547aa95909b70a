#pragma once

#include "platform/Shape.h"

namespace zorvath::art {

// The soft pool of shadow the floodlights throw under the batsman's feet.
class BatsmanShadow : public platform::Shape {
public:
    BatsmanShadow();
};

} // namespace zorvath::art
