/*
 * Keeps a second image aligned with the layer and runs the shared part of a fade, from joining the
 * tick to clearing up; subclasses supply `update` and the finish.
 */
#include "display/FadingLayer.h"

#include "platform/DisplayObjectContainer.h"

namespace zorvath {

FadingLayer::FadingLayer(platform::Signal<double>& tickSignal)
    : tick(tickSignal)
{
    for (platform::Bitmap* image : { static_cast<platform::Bitmap*>(this), &fadeImage }) {
        image->setSmoothing(false);
        image->setPixelSnapping(true);
    }
}

void FadingLayer::setX(double x)
{
    Bitmap::setX(x);
    fadeImage.setX(x);
}

void FadingLayer::setY(double y)
{
    Bitmap::setY(y);
    fadeImage.setY(y);
}

void FadingLayer::startFade(double seconds, bool shown)
{
    fadeImage.setAlpha(0);
    fadeImage.setX(x());
    fadeImage.setY(y());
    if (shown) {
        // The layer must already have a parent when `shown` is true, as the second image goes in
        // there one index above it.
        auto* layers = parent();
        layers->addChildAt(fadeImage, layers->getChildIndex(*this) + 1);
    }
    progress = 0;
    duration = seconds;
    fading = true;
    tick.add(this, &FadingLayer::update);
}

void FadingLayer::settleFade()
{
    if (!fading)
        return;
    if (progress > 0.5)
        finishFade();
    else
        cancelFade();
}

void FadingLayer::endFade()
{
    tick.remove(this, &FadingLayer::update);
    fading = false;
    if (auto* layers = fadeImage.parent())
        layers->removeChild(fadeImage);
    fadeImage.setBitmapData(nullptr);
}

double FadingLayer::advance(double seconds)
{
    const double before = progress;
    // Progress is a fraction and is not capped: with a duration of 2 s, a 0.5 s step adds 0.25.
    progress += seconds / duration;
    return before;
}

} // namespace zorvath
