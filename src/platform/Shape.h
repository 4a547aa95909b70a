#pragma once

#include "platform/DisplayObject.h"
#include "platform/Graphics.h"

namespace platform {

// A display object that draws its Graphics. It takes no pointer input of its own: a press on
// it goes to the container that holds it.
class Shape : public DisplayObject {
public:
    [[nodiscard]] Graphics& graphics() { return graphics_; }
    [[nodiscard]] const Graphics& graphics() const { return graphics_; }

protected:
    [[nodiscard]] Rect contentBounds() const override { return graphics_.bounds(); }
    void paintContent(Painter& painter) const override;
    [[nodiscard]] std::optional<Rect> paintedArea(const Matrix& toDevice) const override;
    [[nodiscard]] bool hitsContent(double x, double y) const override;
    [[nodiscard]] ContentRevision contentRevision() const override { return { graphics_.revision(), 0 }; }

private:
    Graphics graphics_;
};

} // namespace platform
