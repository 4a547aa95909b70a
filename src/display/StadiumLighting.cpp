#include "display/StadiumLighting.h"

#include "config/ScreenSize.h"
#include "engine/display/BitmapConverters.h"
#include "platform/DisplayObjectContainer.h"

namespace zorvath {

StadiumLighting::StadiumLighting(platform::Signal<double>& tickSignal)
    : tick(tickSignal)
{
    setSmoothing(false);
    setPixelSnapping(true);
    fadeImage.setSmoothing(false);
    fadeImage.setPixelSnapping(true);
}

void StadiumLighting::prepareClips(const std::map<std::string, const platform::DisplayObject*>& art)
{
    for (const auto& [name, piece] : art) {
        if (piece != nullptr)
            overlays.insert_or_assign(
                name, engine::convertDisplayObjectToBitmap(*piece, ScreenSize::scale, ScreenSize::scale));
    }
}

void StadiumLighting::selectImage(std::string_view name, double seconds)
{
    settleFade();
    if (!shown.empty() && shown == name)
        return;
    if (stage() == nullptr || !(seconds > 0)) {
        show(std::string(name));
        return;
    }
    incoming = std::string(name);
    const engine::BitmapFrame* next = overlay(name);
    fadeImage.setBitmapData(next ? next->bitmapData : nullptr);
    fadeImage.setAlpha(0);
    fadeImage.setX(regX + (next ? next->offsetX : 0));
    fadeImage.setY(regY + (next ? next->offsetY : 0));
    auto* layers = parent();
    layers->addChildAt(fadeImage, layers->getChildIndex(*this) + 1);
    progress = 0;
    duration = seconds;
    fading = true;
    tick.add(this, &StadiumLighting::update);
}

void StadiumLighting::removeImage(double seconds)
{
    settleFade();
    if (shown.empty())
        return;
    if (stage() == nullptr || !(seconds > 0) || overlay(shown) == nullptr) {
        show({});
        return;
    }
    // The overlay fades out over an empty second image that is never put on the display.
    incoming = std::string();
    progress = 0;
    duration = seconds;
    fading = true;
    tick.add(this, &StadiumLighting::update);
}

void StadiumLighting::update(double seconds)
{
    if (!fading)
        return;
    progress += seconds / duration;
    if (progress >= 1) {
        finishFade();
        return;
    }
    fadeImage.setAlpha(progress);
    setAlpha(1 - progress);
}

void StadiumLighting::setX(double x)
{
    regX = x;
    place();
}

void StadiumLighting::setY(double y)
{
    regY = y;
    place();
}

void StadiumLighting::settleFade()
{
    if (!fading)
        return;
    if (progress > 0.5)
        finishFade();
    else
        endFade();
}

void StadiumLighting::finishFade()
{
    const std::string next = incoming.value_or(std::string());
    endFade();
    show(next);
}

void StadiumLighting::endFade()
{
    tick.remove(this, &StadiumLighting::update);
    fading = false;
    incoming.reset();
    if (auto* layers = fadeImage.parent())
        layers->removeChild(fadeImage);
    fadeImage.setBitmapData(nullptr);
    setAlpha(1);
}

void StadiumLighting::show(const std::string& name)
{
    shown = name;
    const engine::BitmapFrame* frame = overlay(name);
    setBitmapData(frame ? frame->bitmapData : nullptr);
    setAlpha(1);
    place();
}

void StadiumLighting::place()
{
    const engine::BitmapFrame* frame = overlay(shown);
    Bitmap::setX(regX + (frame ? frame->offsetX : 0));
    Bitmap::setY(regY + (frame ? frame->offsetY : 0));
    if (fading && incoming) {
        const engine::BitmapFrame* next = overlay(*incoming);
        fadeImage.setX(regX + (next ? next->offsetX : 0));
        fadeImage.setY(regY + (next ? next->offsetY : 0));
    }
}

const engine::BitmapFrame* StadiumLighting::overlay(std::string_view name) const
{
    const auto found = overlays.find(name);
    return found != overlays.end() ? &found->second : nullptr;
}

} // namespace zorvath
