#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art::stadium {

// A still whose registration point is the native centre, drawn in native coordinates.
class CentredArt : public platform::TimelineClip {
public:
    CentredArt();

protected:
    [[nodiscard]] platform::Graphics& art() { return art_.graphics(); }

private:
    platform::Shape art_;
};

} // namespace zorvath::art::stadium
