#pragma once

#include "art/scene/stadium/StadiumGeometry.h"

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <initializer_list>

namespace zorvath::art::stadium {

// The floodlit stadium at night seen from the batting end: sky, floodlight towers, roof, two
// tiers of crowd, the boundary boards, the striped outfield and the pitch's turf. Registration
// point at the native top-left; drawn far past the native stage on every side.
class Background : public platform::TimelineClip {
public:
    Background();

private:
    void drawSky();
    void drawTowers(platform::Shape& into, std::initializer_list<Tower> towers);
    void drawStands();
    void drawCrowd(double topY0, double bottomY0, unsigned seed);
    void drawScreenGantries();
    void drawBoundary();
    void drawOutfield();
    void drawPitchTurf();

    platform::Shape sky_;
    platform::Shape farTowers_;
    platform::Shape stands_;
    platform::Shape crowd_;
    platform::Shape nearTowers_;
    platform::Shape field_;
    platform::Shape turf_;
};

} // namespace zorvath::art::stadium
