#pragma once

#include "art/sound/AudioClip.h"

#include <cstddef>

namespace zorvath::art {

// Turns a render of preroll + loop + crossfade seconds into a loop of `loopSeconds`: the preroll
// (filters and reverb settling) is dropped and the audio that follows the loop's end is blended
// into its start, so the last frame runs on into the first. Equal-power blending suits noise,
// equal-gain blending suits tones in phase.
[[nodiscard]] AudioClip crossfadeLoop(
    const AudioClip& rendered, double prerollSeconds, double loopSeconds, double crossfadeSeconds, bool equalPower);

// For a render of one period of periodic material (music) that rings on past `loopFrames`: adds
// that tail onto the start, where the previous pass would have left it, and cuts at the loop.
void wrapTail(AudioClip& clip, std::size_t loopFrames);

} // namespace zorvath::art
