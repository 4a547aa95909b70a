#pragma once

#include "engine/display/BitmapAnimation.h"
#include "platform/DisplayObjectContainer.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// A BitmapAnimation holding several named sequences, prepared over any number of calls (each
// with its own frame rate and scale), playing the one selected.
class BitmapMultiAnimation : public BitmapAnimation {
public:
    BitmapMultiAnimation(platform::Signal<double>& tick, FramePacking& packing)
        : BitmapAnimation(tick, packing)
    { }

    // Adds or replaces the named sequences, then clears the selection.
    void prepareClips(const std::map<std::string, platform::TimelineClip*>& clips, double frameRate, double scaleX = 1,
        double scaleY = 1);
    // Adds or replaces one sequence; the selection stays.
    void prepareDeepClip(const std::string& name, const platform::DisplayObjectContainer& container,
        platform::TimelineClip& clip, double frameRate, double scaleX = 1, double scaleY = 1);
    // Adds or replaces one sequence rendered already; the selection stays.
    void prepareFrames(const std::string& name, BitmapFrames frames);
    // Selects at time 0 without drawing, for a chained show or play call. A name never prepared
    // changes nothing.
    virtual BitmapAnimation& selectAnimation(const std::string& name);
    [[nodiscard]] bool hasAnimation(const std::string& name) const { return animations.contains(name); }

private:
    std::map<std::string, std::shared_ptr<const BitmapFrames>> animations;
};

} // namespace engine
