#pragma once

#include "platform/DisplayObject.h"
#include "platform/Revision.h"

#include <cairo.h>

#include <memory>

namespace platform {

// A fine, fixed noise of lighter and darker pixels over a rectangle of the object's own space,
// one screen pixel a grain at every scale: laid over wide, dark gradients it breaks the steps of
// their eight-bit colours into noise, so they show no bands. It takes no pointer input.
class Grain : public DisplayObject {
public:
    // `strength` is the largest change of a channel, in 0..255 units.
    Grain(const Rect& area, double strength);

protected:
    [[nodiscard]] Rect contentBounds() const override { return area_; }
    void paintContent(Painter& painter) const override;
    [[nodiscard]] std::optional<Rect> paintedArea(const Matrix& toDevice) const override
    {
        return toDevice.mapRect(area_);
    }
    [[nodiscard]] ContentRevision contentRevision() const override { return { revision_, 0 }; }

private:
    Rect area_;
    // The noise depends only on the strength: made once, repeated over the area at each paint.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> tile_;
    std::uint64_t revision_ { nextRevision() };
};

} // namespace platform
