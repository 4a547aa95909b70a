#pragma once

namespace zorvath::art {

// Frame counts of the art that some sounds must last as long as, at the art's 30 fps.
struct SoundTimings {
    // The machine's wind-up meter: `BowloPrepare` lasts (meterFrames - 1) / 30 s.
    int meterFrames { 41 };
    // The machine's eye-closing sequence: `BowloBlink` lasts (eyeClosingFrames - 1) / 30 s.
    int eyeClosingFrames { 10 };

    static constexpr double ART_FPS = 30.0;

    [[nodiscard]] double meterSeconds() const { return (meterFrames - 1) / ART_FPS; }
    [[nodiscard]] double eyeClosingSeconds() const { return (eyeClosingFrames - 1) / ART_FPS; }
};

} // namespace zorvath::art
