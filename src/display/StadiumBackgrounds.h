#pragma once

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Signal.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zorvath {

// The full-screen stadium background: prepared images shown by name, a new one fading in over
// the one shown on a second image directly above this layer.
class StadiumBackgrounds : public platform::Bitmap, public platform::Subscriber {
public:
    explicit StadiumBackgrounds(platform::Signal<double>& tick);

    // Renders each piece of art once over the whole stage, the art's origin on the display's.
    void prepareClips(const std::map<std::string, const platform::DisplayObject*>& art);
    // At once when nothing is shown yet, when the layer is off the display or over 0 seconds.
    void selectImage(std::string_view name, double seconds);
    void update(double seconds);

    // Both images move together.
    void setX(double x);
    void setY(double y);
    [[nodiscard]] double x() const { return Bitmap::x(); }
    [[nodiscard]] double y() const { return Bitmap::y(); }

    [[nodiscard]] const std::string& shownImage() const { return shown; }
    [[nodiscard]] bool playing() const { return fading; }

    platform::Signal<> animationHalf;
    platform::Signal<> animationComplete;

private:
    // A fade past its half is finished (with its signal); one at or before it is cancelled.
    void settleFade();
    void finishFade();
    void endFade();

    platform::Signal<double>& tick;
    std::map<std::string, std::shared_ptr<platform::BitmapData>, std::less<>> images;
    std::string shown;
    std::string incoming;
    platform::Bitmap fadeImage;
    double progress { 0 };
    double duration { 0 };
    bool fading { false };
};

} // namespace zorvath
