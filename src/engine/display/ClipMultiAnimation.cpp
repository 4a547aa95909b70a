/*
 * Keeps borrowed pointers to named clips and makes the selected one the player's child, its
 * current clip and the source of its frame count.
 */
#include "engine/display/ClipMultiAnimation.h"

namespace engine {

void ClipMultiAnimation::prepareClips(const std::map<std::string, platform::TimelineClip*>& clips, double rate)
{
    frameRate = rate;
    for (const auto& [name, named] : clips) {
        // A null entry leaves a clip already held under that name in place.
        if (!named)
            continue;
        named->setMouseEnabled(false);
        named->setMouseChildren(false);
        animations[name] = named;
    }
    totalFrames = 0;
    animationTime = 0;
    animationFrame = 0;
}

ClipAnimation& ClipMultiAnimation::selectAnimation(const std::string& name)
{
    const auto found = animations.find(name);
    if (found == animations.end() || found->second == clip)
        return *this;
    // The outgoing clip leaves its parent first, so the two are not shown together.
    if (clip && clip->parent())
        clip->parent()->removeChild(*clip);
    clip = found->second;
    addChild(*clip);
    totalFrames = static_cast<std::uint32_t>(clip->totalFrames());
    animationTime = 0;
    animationFrame = 0;
    return *this;
}

} // namespace engine
