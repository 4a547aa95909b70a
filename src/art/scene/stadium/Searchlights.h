#pragma once

#include "art/scene/stadium/SearchlightBeam.h"

#include "platform/TimelineClip.h"

namespace zorvath::art::stadium {

// Four searchlight beams rising from the front of the lower tier over the stands, registration
// point at the native centre. The beams `light1` to `light4` share one frame count and follow
// this clip's frame unless code steps them.
class Searchlights : public platform::TimelineClip {
public:
    static constexpr int FRAMES = 61;

    Searchlights();

private:
    SearchlightBeam light1_;
    SearchlightBeam light2_;
    SearchlightBeam light3_;
    SearchlightBeam light4_;
};

} // namespace zorvath::art::stadium
