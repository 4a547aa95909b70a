#pragma once

#include "platform/Shape.h"
#include "platform/Signal.h"

#include <cstdint>

namespace engine {

// Covers a stage of the given size with one colour and fades its own alpha linearly over tick
// time. `complete` comes once per fade, after the final alpha is set and the step has left the
// tick. A fade the other way asked for while one runs replaces it: one step, one `complete`, at
// its own end.
class Fader : public platform::Shape, public platform::Subscriber {
public:
    Fader(platform::Signal<double>& tick, std::uint32_t colour, double stageWidth, double stageHeight);

    void fadeIn(double seconds);
    void fadeOut(double seconds);

    platform::Signal<> complete;

protected:
    // Presses pass through to what lies beneath: a screen may be used while it fades.
    [[nodiscard]] bool hitsContent(double, double) const override { return false; }

private:
    void updateIn(double seconds);
    void updateOut(double seconds);

    platform::Signal<double>& tick;
    double duration { 0 };
    double timePassed { 0 };
};

} // namespace engine
