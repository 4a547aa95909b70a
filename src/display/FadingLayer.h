#pragma once

#include "platform/Bitmap.h"
#include "platform/Signal.h"

namespace zorvath {

// A raster image layer of the stadium that fades a second image in directly above itself, on
// the fixed tick. Drawn without smoothing, on whole pixels.
class FadingLayer : public platform::Bitmap, public platform::Subscriber {
public:
    // The tick listener of a fade.
    virtual void update(double seconds) = 0;

    // Both images move together.
    void setX(double x);
    void setY(double y);

    [[nodiscard]] bool playing() const { return fading; }

protected:
    explicit FadingLayer(platform::Signal<double>& tick);

    // The second image, once filled, goes directly above this layer at alpha 0 when `shown`.
    void startFade(double seconds, bool shown = true);
    // A fade past its half is finished; one at or before it is cancelled.
    void settleFade();
    virtual void finishFade() = 0;
    virtual void cancelFade() { endFade(); }
    // Takes the second image off, empties it and leaves the tick.
    void endFade();
    // Adds one step's seconds to the progress; gives the progress before.
    double advance(double seconds);

    platform::Bitmap fadeImage;
    double progress { 0 };
    double duration { 1 };
    bool fading { false };

private:
    platform::Signal<double>& tick;
};

} // namespace zorvath
