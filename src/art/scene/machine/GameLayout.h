#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

class SightScreen;
class Stumps;
class Varidovuze;

// The layout the scene is built from, never shown: each child carries the transform of the part
// of the same name. `varidovuze` is a machine, so its inner `varidovuze` and `face` are the
// machine's own; `batsman` and `batsmanshadow` are empty markers.
class GameLayout : public platform::TimelineClip {
public:
    GameLayout();

private:
    SightScreen& sightscreen_;
    Varidovuze& varidovuze_;
    Stumps& stumps_;
    platform::DisplayObjectContainer& batsmanshadow_;
    platform::DisplayObjectContainer& batsman_;
};

} // namespace zorvath::art
