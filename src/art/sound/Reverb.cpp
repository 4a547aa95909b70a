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

void Reverb::run(Channel& channel, const std::vector<double>& input, std::vector<double>& wet) const
{
    // Filter by filter over the whole clip rather than frame by frame: each loop stays in one
    // delay line, and the sums come out in the same order either way.
    // The state lives in locals inside each loop, where the compiler can keep it in registers.
    wet.assign(input.size(), 0.0);
    const double damping = settings.damping;
    const double feedback = settings.roomSize;
    for (Comb& c : channel.combs) {
        double* const line = c.buffer.data();
        const std::size_t size = c.buffer.size();
        std::size_t index = c.index;
        double filtered = c.filtered;
        for (std::size_t i = 0; i < input.size(); ++i) {
            const double delayed = line[index];
            filtered = delayed * (1.0 - damping) + filtered * damping;
            line[index] = input[i] + filtered * feedback;
            index = index + 1 == size ? 0 : index + 1;
            wet[i] += delayed;
        }
        c.index = index;
        c.filtered = filtered;
    }
    for (AllPass& a : channel.allPasses) {
        double* const line = a.buffer.data();
        const std::size_t size = a.buffer.size();
        std::size_t index = a.index;
        for (double& out : wet) {
            const double delayed = line[index];
            line[index] = out + delayed * 0.5;
            index = index + 1 == size ? 0 : index + 1;
            out = delayed - out;
        }
        a.index = index;
    }
}

void Reverb::process(AudioClip& clip)
{
    // The combs sum eight echoes of the input; scaled so the wet level reads like a mix amount.
    constexpr double INPUT_GAIN = 0.03;
    std::vector<double> input(clip.frames());
    for (std::size_t i = 0; i < clip.frames(); ++i)
        input[i] = (static_cast<double>(clip.left[i]) + clip.right[i]) * INPUT_GAIN;
    std::vector<double> wetL, wetR;
    run(left, input, wetL);
    run(right, input, wetR);
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        clip.left[i] = static_cast<float>(clip.left[i] * settings.dry + wetL[i] * settings.wet);
        clip.right[i] = static_cast<float>(clip.right[i] * settings.dry + wetR[i] * settings.wet);
    }
}

} // namespace zorvath::art
