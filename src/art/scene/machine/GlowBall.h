#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The ball of a blacked-out stadium: a white-hot core in its own warm light, as the glowing-ball
// card and the TVs show it, centred on its registration point and stretched to the path's size.
class GlowBall : public platform::TimelineClip {
public:
    GlowBall();
};

} // namespace zorvath::art
