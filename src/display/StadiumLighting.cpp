#include "display/StadiumLighting.h"

#include "config/ScreenSize.h"
#include "engine/display/BitmapConverters.h"

namespace zorvath {

StadiumLighting::StadiumLighting(platform::Signal<double>& tick)
    : FadingLayer(tick)
{ }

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
    incoming = name;
    const engine::BitmapFrame* next = overlay(name);
    fadeImage.setBitmapData(next ? next->bitmapData : nullptr);
    fadeImage.setImageOffset(next ? next->offsetX : 0, next ? next->offsetY : 0);
    startFade(seconds);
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
    incoming.clear();
    startFade(seconds, false);
}

void StadiumLighting::update(double seconds)
{
    if (!fading)
        return;
    advance(seconds);
    if (progress >= 1) {
        finishFade();
        return;
    }
    fadeImage.setAlpha(progress);
    setAlpha(1 - progress);
}

void StadiumLighting::finishFade()
{
    endFade();
    show(incoming);
}

void StadiumLighting::cancelFade()
{
    endFade();
    setAlpha(1);
}

void StadiumLighting::show(const std::string& name)
{
    shown = name;
    const engine::BitmapFrame* frame = overlay(name);
    setBitmapData(frame ? frame->bitmapData : nullptr);
    setImageOffset(frame ? frame->offsetX : 0, frame ? frame->offsetY : 0);
    setAlpha(1);
}

const engine::BitmapFrame* StadiumLighting::overlay(std::string_view name) const
{
    const auto found = overlays.find(name);
    return found != overlays.end() ? &found->second : nullptr;
}

} // namespace zorvath
