#pragma once

#include "art/scene/stadium/TiersTextHolder.h"

#include "platform/TimelineClip.h"

namespace zorvath::art::stadium {

// The still banner: the same text twice on the tier, left and right of the machine, in the holders
// `textField1` and `textField2`. Registration point at the native centre.
class AnimatedTiersStatic : public platform::TimelineClip {
public:
    AnimatedTiersStatic();

private:
    TiersTextHolder textField1_;
    TiersTextHolder textField2_;
};

} // namespace zorvath::art::stadium
