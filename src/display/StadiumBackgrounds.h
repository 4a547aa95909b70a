#pragma once

#include "display/FadingLayer.h"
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
class StadiumBackgrounds : public FadingLayer {
public:
    explicit StadiumBackgrounds(platform::Signal<double>& tick);

    // Renders each piece of art once over the whole stage, the art's origin on the display's.
    void prepareClips(const std::map<std::string, const platform::DisplayObject*>& art);
    // A prepared image with more art drawn over it, as if the two were one piece of art: the base
    // is rendered once for every image that shows it. Nothing when the base was never prepared.
    void prepareOver(const std::string& name, std::string_view base, const platform::DisplayObject& overlay);
    // An image rendered already, full-screen.
    void prepareImage(const std::string& name, std::shared_ptr<platform::BitmapData> image);
    // A prepared image; null when none has the name.
    [[nodiscard]] std::shared_ptr<const platform::BitmapData> image(std::string_view name) const;
    // `under` with the art drawn over it as prepareOver draws it. Touches nothing of a layer, so
    // it may run on any thread while `under` does not change.
    [[nodiscard]] static std::shared_ptr<platform::BitmapData> renderOver(
        const platform::BitmapData& under, const platform::DisplayObject& overlay);
    // At once when nothing is shown yet, when the layer is off the display or over 0 seconds.
    void selectImage(std::string_view name, double seconds);
    void update(double seconds) override;

    [[nodiscard]] const std::string& shownImage() const { return shown; }

    platform::Signal<> animationHalf;
    platform::Signal<> animationComplete;

private:
    void finishFade() override;

    std::map<std::string, std::shared_ptr<platform::BitmapData>, std::less<>> images;
    std::string shown;
    std::string incoming;
};

} // namespace zorvath
