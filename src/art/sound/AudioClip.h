#pragma once

#include "art/sound/SoundFormat.h"
#include "platform/SoundDevice.h"

#include <cstddef>
#include <vector>

namespace zorvath::art {

// A stereo float signal being synthesised; converted to the device's PCM only at the end.
struct AudioClip {
    int sampleRate { 44100 };
    std::vector<float> left;
    std::vector<float> right;

    AudioClip() = default;
    AudioClip(int rate, double seconds);

    [[nodiscard]] std::size_t frames() const { return left.size(); }
    [[nodiscard]] double seconds() const { return static_cast<double>(frames()) / sampleRate; }
    [[nodiscard]] std::size_t frameAt(double time) const;

    // Adds one sample at `frame`, panned linearly from -1 (left) to 1 (right); beyond the end it is dropped.
    void add(std::size_t frame, double value, double pan)
    {
        if (frame >= left.size())
            return;
        left[frame] += static_cast<float>(value * (1.0 - pan) * 0.5);
        right[frame] += static_cast<float>(value * (1.0 + pan) * 0.5);
    }
    void mix(const AudioClip& other, double startSeconds, double gain);
    void scale(double gain);
    [[nodiscard]] double peak() const;
    // Scales the clip so that its largest magnitude is `target`.
    void normalise(double target);
    // Short ramps at both ends, so a one-shot neither starts nor ends on a click.
    void fadeEdges(double fadeInSeconds, double fadeOutSeconds);
    // Keeps the first `frameCount` frames, padding with silence when the clip is shorter.
    void resize(std::size_t frameCount);

    // The RMS of the loudest stretch of `seconds` (both channels averaged).
    [[nodiscard]] double loudestRms(double seconds) const;
    // Drives the clip into a soft limiter at `ceiling` until its loudest 50 ms reach `targetRms`
    // (or the limiter can give no more): louder and denser without passing the ceiling.
    void raiseLoudness(double targetRms, double ceiling);
    // Removes what lies below `frequency` (second order, from silence): rumble a phone speaker
    // cannot play, and any offset.
    void highPass(double frequency);
    // Subtracts each channel's mean: an offset gone without touching a loop's join.
    void removeOffset();
    // Turns a loop round so it starts where both channels cross zero, within `maxShiftSeconds`
    // either side of its start: the join then lies between a sample just below zero and one
    // just above.
    void startOnZeroCrossing(double maxShiftSeconds);
};

// Rounds to int16 at full scale; channel k of the result takes the left signal for even k and the
// right one for odd k, and a mono device gets the average of both.
[[nodiscard]] platform::PcmSound toPcm(const AudioClip& clip, int channels);

} // namespace zorvath::art
