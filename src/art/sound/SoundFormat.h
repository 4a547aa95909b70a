#pragma once

namespace zorvath::art {

// The sample format of the sound device the buffers are made for.
struct SoundFormat {
    int sampleRate { 44100 };
    int channels { 2 };
};

} // namespace zorvath::art
