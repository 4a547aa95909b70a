#pragma once

#include "display/FadingLayer.h"
#include "engine/display/BitmapFrame.h"
#include "platform/DisplayObject.h"
#include "platform/Signal.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {
class FramePacking;
}

namespace zorvath {

// The lighting overlay over the scene, placed by the art's registration point (its x and y):
// prepared overlays shown by name, cross-faded with a second image directly above this layer. A
// name never prepared is an empty overlay.
class StadiumLighting : public FadingLayer {
public:
    // Overlays rendered from art are packed with `packing`.
    StadiumLighting(platform::Signal<double>& tick, engine::FramePacking& packing);

    void prepareClips(const std::map<std::string, const platform::DisplayObject*>& art);
    // An overlay rendered already, at the screen's scale.
    void prepareImage(const std::string& name, engine::BitmapFrame image);
    void selectImage(std::string_view name, double seconds);
    // Fades the overlay out, or clears it at once off the display or over 0 seconds.
    void removeImage(double seconds);
    void update(double seconds) override;

    // Empty when no overlay is shown.
    [[nodiscard]] const std::string& shownImage() const { return shown; }

private:
    void finishFade() override;
    void cancelFade() override;
    void show(const std::string& name);
    [[nodiscard]] const engine::BitmapFrame* overlay(std::string_view name) const;
    static void showOverlay(platform::Bitmap& image, const engine::BitmapFrame* frame);

    engine::FramePacking& packing;
    std::map<std::string, engine::BitmapFrame, std::less<>> overlays;
    std::string shown;
    // Empty while the overlay fades out.
    std::string incoming;
};

} // namespace zorvath
