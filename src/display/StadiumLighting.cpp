/*
 * Keeps prepared overlays by name and cross-fades from the one shown to the next with two
 * opacities that add up to one. A selection settles a fade still under way, puts the new overlay
 * in the second image and starts the fade; update then moves the progress until finishFade turns
 * the incoming name into the shown one. Removal takes the same path with an empty incoming name,
 * so the end of that fade leaves the layer without an image.
 */
#include "display/StadiumLighting.h"

#include "config/ScreenSize.h"
#include "engine/display/BitmapConverters.h"
#include "engine/display/FramePacking.h"

namespace zorvath {

StadiumLighting::StadiumLighting(platform::Signal<double>& tick, engine::FramePacking& framePacking)
    : FadingLayer(tick)
    , packing(framePacking)
{ }

void StadiumLighting::prepareClips(const std::map<std::string, const platform::DisplayObject*>& art)
{
    for (const auto& [name, piece] : art) {
        if (piece == nullptr)
            continue;
        // Kept as its lit pieces: most of an overlay is transparent, and only the pieces are blended.
        engine::BitmapFrames overlay(
            { engine::convertDisplayObjectToBitmap(*piece, ScreenSize::scale, ScreenSize::scale) });
        packing.pack(overlay);
        prepareImage(name, std::move(overlay.frames.front()));
    }
}

void StadiumLighting::prepareImage(const std::string& name, engine::BitmapFrame image)
{
    overlays.insert_or_assign(name, std::move(image));
}

void StadiumLighting::selectImage(std::string_view name, double seconds)
{
    settleFade();
    if (!shown.empty() && shown == name)
        return;
    // Written as a negation so that a NaN duration also takes the immediate path.
    if (stage() == nullptr || !(seconds > 0)) {
        show(std::string(name));
        return;
    }
    incoming = name;
    showOverlay(fadeImage, overlay(name));
    startFade(seconds);
}

void StadiumLighting::removeImage(double seconds)
{
    settleFade();
    if (shown.empty())
        return;
    // A shown name without an overlay has nothing to fade, so it is cleared at once.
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
    // At a progress of 0.25 the second image is at 0.25 and this layer at 0.75.
    fadeImage.setAlpha(progress);
    setAlpha(1 - progress);
}

void StadiumLighting::finishFade()
{
    endFade();
    show(incoming);
}

// The shown name stays as it was; the incoming one is not taken over.
void StadiumLighting::cancelFade()
{
    endFade();
    setAlpha(1);
}

void StadiumLighting::show(const std::string& name)
{
    shown = name;
    showOverlay(*this, overlay(name));
    setAlpha(1);
}

void StadiumLighting::showOverlay(platform::Bitmap& image, const engine::BitmapFrame* frame)
{
    if (frame != nullptr) {
        frame->showIn(image);
        return;
    }
    image.setBitmapData(nullptr);
    image.setImageOffset(0, 0);
}

const engine::BitmapFrame* StadiumLighting::overlay(std::string_view name) const
{
    const auto found = overlays.find(name);
    return found != overlays.end() ? &found->second : nullptr;
}

} // namespace zorvath
