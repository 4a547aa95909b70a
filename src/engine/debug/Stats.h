#pragma once

#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Signal.h"
#include "platform/TextField.h"

#include <cstdint>
#include <functional>

namespace engine {

// A debugging box with the measured and the stage's frame rate and the memory in use (now and
// the highest seen), refreshed about once a second while it is on the stage. It listens to its
// own per-frame event, so it goes on while the game's ticks are paused, and keeps itself on top
// of its parent's children.
class Stats : public platform::TextField, public platform::Subscriber {
public:
    static constexpr double FACTOR = 9.5367431640625e-7; // bytes to MiB

    // The area whose bottom right corner the box keeps to, and the scale of its type and margin.
    struct Area {
        double width { 0 };
        double height { 0 };
        double scale { 1 };
    };

    // `memoryInUse` gives the bytes the process holds privately.
    Stats(const platform::Clock& clock, std::function<std::uint64_t()> memoryInUse, Area area,
        std::uint32_t textColour = 0xFFFFFF, std::uint32_t backgroundColour = 0x000000);
    ~Stats() override;

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    void onChildAdded(platform::Event& event);
    void onEnterFrame();
    void refresh();
    void stopListeningToParent();

    const platform::Clock& clock;
    std::function<std::uint64_t()> memoryInUse;
    Area area;
    std::uint32_t timer { 0 };
    std::uint32_t fps { 0 };
    std::uint32_t next { 0 };
    double mem { 0 };
    double max { 0 };
    platform::DisplayObjectContainer* watchedParent { nullptr };
};

} // namespace engine
