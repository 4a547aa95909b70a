#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <vector>

namespace zorvath::art::stadium {

// Camera flashes popping in the stands, registration point at the native centre. Played once;
// the last frame is empty, so holding it shows nothing.
class Cameras : public platform::TimelineClip {
public:
    static constexpr int FRAMES = 60;

    Cameras();

protected:
    void poseFrame(int frame) override;

private:
    struct Flash {
        platform::Shape* shape;
        int firstFrame;
    };
    std::vector<Flash> flashes_;
};

} // namespace zorvath::art::stadium
