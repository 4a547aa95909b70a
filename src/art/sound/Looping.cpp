/*
 * Makes audio loop without a seam, either by blending the material after the loop into its start
 * or by folding the tail back onto it.
 */
#include "art/sound/Looping.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zorvath::art {

AudioClip crossfadeLoop(
    const AudioClip& rendered, double prerollSeconds, double loopSeconds, double crossfadeSeconds, bool equalPower)
{
    const std::size_t preroll = rendered.frameAt(prerollSeconds);
    const std::size_t loop = rendered.frameAt(loopSeconds);
    const std::size_t fade = rendered.frameAt(crossfadeSeconds);
    if (fade > loop || preroll + loop + fade > rendered.frames())
        throw std::invalid_argument("render too short for the loop and its crossfade");
    AudioClip out;
    out.sampleRate = rendered.sampleRate;
    out.left.assign(rendered.left.begin() + preroll, rendered.left.begin() + preroll + loop);
    out.right.assign(rendered.right.begin() + preroll, rendered.right.begin() + preroll + loop);
    // With a preroll of 100 frames and a loop of 1000, output frame 0 is wholly rendered frame
    // 1100, the one that follows the loop's last frame, 1099.
    for (std::size_t i = 0; i < fade; ++i) {
        const double x = static_cast<double>(i) / fade;
        // Sine and cosine hold the summed power of unrelated signals steady; the linear gains add
        // up to 1.
        const double gainIn = equalPower ? std::sin(x * std::numbers::pi / 2) : x;
        const double gainOut = equalPower ? std::cos(x * std::numbers::pi / 2) : 1.0 - x;
        const std::size_t after = preroll + loop + i;
        out.left[i] = static_cast<float>(out.left[i] * gainIn + rendered.left[after] * gainOut);
        out.right[i] = static_cast<float>(out.right[i] * gainIn + rendered.right[after] * gainOut);
    }
    return out;
}

void wrapTail(AudioClip& clip, std::size_t loopFrames)
{
    for (std::size_t i = loopFrames; i < clip.frames(); ++i) {
        // The modulo covers tails longer than a loop: with loopFrames at 1000, frames 1300 and
        // 2300 both land on 300.
        clip.left[i % loopFrames] += clip.left[i];
        clip.right[i % loopFrames] += clip.right[i];
    }
    clip.resize(loopFrames);
}

} // namespace zorvath::art
