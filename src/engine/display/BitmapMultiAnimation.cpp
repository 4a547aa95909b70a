#include "engine/display/BitmapMultiAnimation.h"

#include "engine/display/BitmapConverters.h"
#include "engine/display/FramePacking.h"

namespace engine {

void BitmapMultiAnimation::prepareClips(
    const std::map<std::string, platform::TimelineClip*>& clips, double frameRate, double scaleX, double scaleY)
{
    for (const auto& [name, clip] : clips) {
        if (clip) {
            BitmapFrames frames = convertClipToBitmaps(*clip, frameRate, scaleX, scaleY);
            FramePacking::pack(frames);
            animations[name] = std::make_shared<const BitmapFrames>(std::move(frames));
        }
    }
    // The old sequence stays referenced, but with no count none of it is shown.
    totalFrames = 0;
    animationTime = 0;
    animationFrame = 0;
}

void BitmapMultiAnimation::prepareDeepClip(const std::string& name, const platform::DisplayObjectContainer& container,
    platform::TimelineClip& clip, double frameRate, double scaleX, double scaleY)
{
    BitmapFrames frames = convertDeepClipToBitmaps(container, clip, frameRate, scaleX, scaleY);
    FramePacking::pack(frames);
    animations[name] = std::make_shared<const BitmapFrames>(std::move(frames));
}

BitmapAnimation& BitmapMultiAnimation::selectAnimation(const std::string& name)
{
    const auto found = animations.find(name);
    if (found != animations.end())
        selectSequence(found->second);
    return *this;
}

} // namespace engine
