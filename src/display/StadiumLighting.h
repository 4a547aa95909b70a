#pragma once

#include "engine/display/BitmapFrame.h"
#include "platform/Bitmap.h"
#include "platform/DisplayObject.h"
#include "platform/Signal.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zorvath {

// The lighting overlay over the scene, placed by the art's registration point: prepared overlays
// shown by name, cross-faded on a second image directly above this layer. A name never prepared
// is an empty overlay.
class StadiumLighting : public platform::Bitmap, public platform::Subscriber {
public:
    explicit StadiumLighting(platform::Signal<double>& tick);

    void prepareClips(const std::map<std::string, const platform::DisplayObject*>& art);
    void selectImage(std::string_view name, double seconds);
    // Fades the overlay out, or clears it at once off the display or over 0 seconds.
    void removeImage(double seconds);
    void update(double seconds);

    // The registration point.
    [[nodiscard]] double x() const { return regX; }
    [[nodiscard]] double y() const { return regY; }
    void setX(double x);
    void setY(double y);

    // Empty when no overlay is shown.
    [[nodiscard]] const std::string& shownImage() const { return shown; }
    [[nodiscard]] bool playing() const { return fading; }

private:
    void settleFade();
    void finishFade();
    void endFade();
    void show(const std::string& name);
    void place();
    [[nodiscard]] const engine::BitmapFrame* overlay(std::string_view name) const;

    platform::Signal<double>& tick;
    std::map<std::string, engine::BitmapFrame, std::less<>> overlays;
    std::string shown;
    std::optional<std::string> incoming;
    platform::Bitmap fadeImage;
    double regX { 0 };
    double regY { 0 };
    double progress { 0 };
    double duration { 1 };
    bool fading { false };
};

} // namespace zorvath
