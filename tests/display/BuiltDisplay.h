#pragma once

#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "platform/Clock.h"
#include "platform/Signal.h"
#include "platform/Timers.h"
#include "support/RecordingSoundDevice.h"

#include <string>
#include <vector>

namespace zorvath_display_test {

// One game display built on a small stage (art scale 0.5, the art cut off at the sides), shared
// by every display test of the binary: the build renders the whole scene, once.
struct BuiltDisplay {
    static constexpr double STAGE_WIDTH = 274;
    static constexpr double STAGE_HEIGHT = 205;

    // Built on first use; the screen model is set to this stage again on every call.
    static BuiltDisplay& get();

    // Sends `seconds` on the fixed tick in steps of at most 0.05 s.
    void advance(double seconds);
    // How often the sound type has been played.
    [[nodiscard]] int played(const std::string& soundType) const;

    platform::ManualClock clock;
    platform::Timers timers { clock };
    platform::Signal<double> fixedTick;
    platform::RecordingSoundDevice device;
    engine::SoundManager sounds { fixedTick, device };
    zorvath::GameDisplay display { timers };

    // What the build looked like.
    int framesUntilComplete { 0 };
    int completions { 0 };
    std::vector<const platform::DisplayObject*> layersWhenComplete;

private:
    BuiltDisplay();
};

} // namespace zorvath_display_test
