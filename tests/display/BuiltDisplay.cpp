/*
 * Builds the shared display by sending it display frames, records how the build went, and gives
 * tests a way to send time and count sounds.
 */
#include "BuiltDisplay.h"

#include "art/sound/SoundCatalogue.h"
#include "config/ScreenSize.h"
#include "platform/FrameEvent.h"

#include <algorithm>
#include <memory>

namespace zorvath_display_test {

namespace {

void setScreen()
{
    zorvath::ScreenSize::init(BuiltDisplay::STAGE_WIDTH, BuiltDisplay::STAGE_HEIGHT, nullptr);
}

} // namespace

BuiltDisplay& BuiltDisplay::get()
{
    // Set on each call, since a test in between may have changed the screen model.
    setScreen();
    static const std::unique_ptr<BuiltDisplay> built(new BuiltDisplay());
    return *built;
}

BuiltDisplay::BuiltDisplay()
{
    for (const auto& entry : zorvath::art::soundCatalogue())
        device.addSound(std::string(entry.soundType));
    auto counting = display.initialisationComplete.connect([this] {
        ++completions;
        // Copied at completion because later tests add and remove layers.
        for (int i = 0; i < display.numChildren(); ++i)
            layersWhenComplete.push_back(display.getChildAt(i));
    });
    display.init(fixedTick, sounds);
    // Runs past the expected 21st frame so that a second completion would be counted.
    for (int frame = 1; frame <= 25; ++frame) {
        platform::dispatchFrame();
        if (completions > 0 && framesUntilComplete == 0)
            framesUntilComplete = frame;
    }
}

void BuiltDisplay::advance(double seconds)
{
    // 0.12 s goes out as 0.05, 0.05 and 0.02; the small limit keeps a rounding remainder from
    // becoming an extra tick.
    while (seconds > 1e-12) {
        const double step = std::min(seconds, 0.05);
        fixedTick.dispatch(step);
        seconds -= step;
    }
}

int BuiltDisplay::played(const std::string& soundType) const
{
    const auto& playbacks = device.playbacks();
    return static_cast<int>(std::count_if(
        playbacks.begin(), playbacks.end(), [&](const auto& playback) { return playback.soundType == soundType; }));
}

} // namespace zorvath_display_test
