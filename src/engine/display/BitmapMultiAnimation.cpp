/*
 * Keeps packed sequences by name and hands the chosen one to the base class, which plays it.
 */
#include "engine/display/BitmapMultiAnimation.h"

#include "engine/display/BitmapConverters.h"
#include "engine/display/FramePacking.h"

namespace engine {

void BitmapMultiAnimation::prepareClips(
    const std::map<std::string, platform::TimelineClip*>& clips, double frameRate, double scaleX, double scaleY)
{
    for (const auto& [name, clip] : clips) {
        // A null clip is passed over, so its name keeps any sequence it had.
        if (clip)
            prepareFrames(name, convertClipToBitmaps(*clip, frameRate, scaleX, scaleY));
    }
    // The old sequence stays referenced, but with no count none of it is shown.
    totalFrames = 0;
    animationTime = 0;
    animationFrame = 0;
}

void BitmapMultiAnimation::prepareDeepClip(const std::string& name, const platform::DisplayObjectContainer& container,
    platform::TimelineClip& clip, double frameRate, double scaleX, double scaleY)
{
    prepareFrames(name, convertDeepClipToBitmaps(container, clip, frameRate, scaleX, scaleY));
}

void BitmapMultiAnimation::prepareFrames(const std::string& name, BitmapFrames frames)
{
    packing.pack(frames);
    // A sequence replaced while selected lives on through the base class's pointer; the new one
    // shows only after the next selectAnimation.
    animations[name] = std::make_shared<const BitmapFrames>(std::move(frames));
}

BitmapAnimation& BitmapMultiAnimation::selectAnimation(const std::string& name)
{
    const auto found = animations.find(name);
    // Shared, not copied. Selecting the current name again also returns to time 0.
    if (found != animations.end())
        selectSequence(found->second);
    return *this;
}

} // namespace engine
