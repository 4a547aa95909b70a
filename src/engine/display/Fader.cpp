/*
 * Paints the cover once, then changes only its alpha: starting a fade resets the shared clock and
 * subscribes one step to the tick, which adds up seconds until the duration is reached.
 */
#include "engine/display/Fader.h"

namespace engine {

Fader::Fader(platform::Signal<double>& tickSignal, std::uint32_t colour, double stageWidth, double stageHeight)
    : tick(tickSignal)
{
    graphics().fillRect(0, 0, stageWidth, stageHeight, colour);
}

void Fader::fadeIn(double seconds)
{
    tick.remove(this, &Fader::updateOut);
    duration = seconds;
    timePassed = 0;
    setAlpha(0);
    tick.add(this, &Fader::updateIn);
}

void Fader::fadeOut(double seconds)
{
    tick.remove(this, &Fader::updateIn);
    duration = seconds;
    timePassed = 0;
    setAlpha(1);
    tick.add(this, &Fader::updateOut);
}

void Fader::updateIn(double seconds)
{
    timePassed += seconds;
    // A zero duration ends here on the first tick, so the division below never sees it.
    if (timePassed >= duration) {
        tick.remove(this, &Fader::updateIn);
        setAlpha(1);
        complete.dispatch();
        return;
    }
    setAlpha(timePassed / duration);
}

void Fader::updateOut(double seconds)
{
    timePassed += seconds;
    if (timePassed >= duration) {
        tick.remove(this, &Fader::updateOut);
        setAlpha(0);
        // Dispatched last, so a listener can start a new fade without the remove above undoing it.
        complete.dispatch();
        return;
    }
    // Half a second into a two-second fade gives 0.75.
    setAlpha(1 - timePassed / duration);
}

} // namespace engine
