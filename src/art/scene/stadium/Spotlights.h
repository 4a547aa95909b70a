#pragma once

#include "platform/Bitmap.h"
#include "platform/TimelineClip.h"

namespace zorvath::art::stadium {

// The normal-play look composed over the background: the stadium darkened, with a pool of light on
// the pitch and where the batsman stands. Covers 32:9 screens from the native centre.
class Spotlights : public platform::TimelineClip {
public:
    Spotlights();

private:
    platform::Bitmap darkness_;
};

} // namespace zorvath::art::stadium
