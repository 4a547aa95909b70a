#pragma once

#include "platform/Shape.h"

namespace zorvath::art {

// The right stadium TV's housing and gantry in stage coordinates, its screen left dark for the
// pictures drawn over it.
class TvHousing : public platform::Shape {
public:
    TvHousing();
};

} // namespace zorvath::art
