#pragma once

#include "engine/display/ClipAnimation.h"

#include <map>
#include <string>

namespace engine {

// A ClipAnimation holding several named clips at one frame rate, showing the one selected.
class ClipMultiAnimation : public ClipAnimation {
public:
    explicit ClipMultiAnimation(platform::Signal<double>& tick)
        : ClipAnimation(tick)
    { }

    // Adds or replaces the named clips; the current clip stays and nothing is added to the display.
    void prepareClips(const std::map<std::string, platform::TimelineClip*>& clips, double frameRate);
    // Swaps the named clip in at time 0 unless it is current already; a running play goes on
    // with it. A name never prepared changes nothing.
    ClipAnimation& selectAnimation(const std::string& name);

private:
    std::map<std::string, platform::TimelineClip*> animations;
};

} // namespace engine
