#include "art/sound/Reverb.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvath::art {

namespace {

// Mutually prime delays (in frames at 44.1 kHz) keep the echoes from piling up on one pitch;
// the right channel's are a little longer for width.
constexpr std::array<int, 8> COMB_DELAYS { 1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617 };
constexpr std::array<int, 4> ALL_PASS_DELAYS { 556, 441, 341, 225 };
constexpr int STEREO_SPREAD = 23;

std::size_t scaled(int frames, int sampleRate)
{
    return static_cast<std::size_t>(std::max(1L, std::lround(frames * sampleRate / 44100.0)));
}

} // namespace

Reverb::Reverb(int sampleRate, Settings s)
    : settings(s)
{
    for (int side = 0; side < 2; ++side) {
        Channel& channel = side == 0 ? left : right;
        for (const int d : COMB_DELAYS)
            channel.combs.push_back(Comb { std::vector<double>(scaled(d + side * STEREO_SPREAD, sampleRate), 0.0) });
        for (const int d : ALL_PASS_DELAYS)
            channel.allPasses.push_back(
                AllPass { std::vector<double>(scaled(d + side * STEREO_SPREAD, sampleRate), 0.0) });
    }
}

double Reverb::run(Channel& channel, double input) const
{
    double out = 0;
    for (Comb& c : channel.combs) {
        const double delayed = c.buffer[c.index];
        c.filtered = delayed * (1.0 - settings.damping) + c.filtered * settings.damping;
        c.buffer[c.index] = input + c.filtered * settings.roomSize;
        c.index = c.index + 1 == c.buffer.size() ? 0 : c.index + 1;
        out += delayed;
    }
    for (AllPass& a : channel.allPasses) {
        const double delayed = a.buffer[a.index];
        a.buffer[a.index] = out + delayed * 0.5;
        a.index = a.index + 1 == a.buffer.size() ? 0 : a.index + 1;
        out = delayed - out;
    }
    return out;
}

void Reverb::process(AudioClip& clip)
{
    // The combs sum eight echoes of the input; scaled so the wet level reads like a mix amount.
    constexpr double INPUT_GAIN = 0.03;
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        const double input = (static_cast<double>(clip.left[i]) + clip.right[i]) * INPUT_GAIN;
        const double wetL = run(left, input);
        const double wetR = run(right, input);
        clip.left[i] = static_cast<float>(clip.left[i] * settings.dry + wetL * settings.wet);
        clip.right[i] = static_cast<float>(clip.right[i] * settings.dry + wetR * settings.wet);
    }
}

} // namespace zorvath::art
