#pragma once

#include "art/sound/AudioClip.h"

#include <vector>

namespace zorvath::art {

// A small stereo room (parallel damped combs into series all-passes), enough to put a sound in a
// stadium. The clip needs silence at its end for the tail.
class Reverb {
public:
    struct Settings {
        double roomSize { 0.8 }; // comb feedback, below 1
        double damping { 0.3 }; // high-frequency loss per echo, 0 to 1
        double wet { 0.25 };
        double dry { 1.0 };
    };

    Reverb(int sampleRate, Settings settings);

    void process(AudioClip& clip);

private:
    struct Comb {
        std::vector<double> buffer;
        std::size_t index { 0 };
        double filtered { 0 };
    };
    struct AllPass {
        std::vector<double> buffer;
        std::size_t index { 0 };
    };
    struct Channel {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    void run(Channel& channel, const std::vector<double>& input, std::vector<double>& wet) const;

    Settings settings;
    Channel left;
    Channel right;
};

} // namespace zorvath::art
