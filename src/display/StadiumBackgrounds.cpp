#include "display/StadiumBackgrounds.h"

#include "config/ScreenSize.h"
#include "engine/display/DrawWithQuality.h"

namespace zorvath {

StadiumBackgrounds::StadiumBackgrounds(platform::Signal<double>& tick)
    : FadingLayer(tick)
{ }

void StadiumBackgrounds::prepareClips(const std::map<std::string, const platform::DisplayObject*>& art)
{
    const double scale = ScreenSize::scale;
    const platform::Matrix matrix { scale, 0, 0, scale, ScreenSize::displayOffset.x, ScreenSize::displayOffset.y };
    for (const auto& [name, piece] : art) {
        if (piece == nullptr)
            continue;
        auto image = std::make_shared<platform::BitmapData>(
            static_cast<int>(ScreenSize::stageWidth), static_cast<int>(ScreenSize::stageHeight));
        engine::drawWithQuality(*image, *piece, matrix, platform::RenderQuality::high);
        images[name] = std::move(image);
    }
}

void StadiumBackgrounds::prepareOver(
    const std::string& name, std::string_view base, const platform::DisplayObject& overlay)
{
    const auto found = images.find(base);
    if (found == images.end() || found->second == nullptr)
        return;
    images[name] = renderOver(*found->second, overlay);
}

void StadiumBackgrounds::prepareImage(const std::string& name, std::shared_ptr<platform::BitmapData> image)
{
    images[name] = std::move(image);
}

std::shared_ptr<const platform::BitmapData> StadiumBackgrounds::image(std::string_view name) const
{
    const auto found = images.find(name);
    return found != images.end() ? found->second : nullptr;
}

std::shared_ptr<platform::BitmapData> StadiumBackgrounds::renderOver(
    const platform::BitmapData& under, const platform::DisplayObject& overlay)
{
    const double scale = ScreenSize::scale;
    const platform::Matrix matrix { scale, 0, 0, scale, ScreenSize::displayOffset.x, ScreenSize::displayOffset.y };
    auto image = std::make_shared<platform::BitmapData>(under.width(), under.height());
    image->copyPixels(under, 0, 0, under.width(), under.height(), 0, 0);
    // The overlay's own placement applies as it would for a child of the base's container.
    engine::drawWithQuality(*image, overlay, matrix.concat(overlay.matrix()), platform::RenderQuality::high);
    return image;
}

void StadiumBackgrounds::selectImage(std::string_view name, double seconds)
{
    settleFade();
    if (!shown.empty() && shown == name)
        return;
    const auto found = images.find(name);
    std::shared_ptr<platform::BitmapData> image = found != images.end() ? found->second : nullptr;
    if (shown.empty() || stage() == nullptr || !(seconds > 0)) {
        shown = name;
        setBitmapData(std::move(image));
        return;
    }
    incoming = name;
    fadeImage.setBitmapData(std::move(image));
    startFade(seconds);
}

void StadiumBackgrounds::update(double seconds)
{
    if (!fading)
        return;
    if (advance(seconds) < 0.5 && progress >= 0.5) {
        animationHalf.dispatch();
        if (!fading)
            return;
    }
    if (progress >= 1)
        finishFade();
    else
        fadeImage.setAlpha(progress);
}

void StadiumBackgrounds::finishFade()
{
    shown = incoming;
    setBitmapData(fadeImage.bitmapData());
    endFade();
    animationComplete.dispatch();
}

} // namespace zorvath
