#pragma once

#include "platform/DisplayObject.h"
#include "platform/Rect.h"
#include "platform/RenderQuality.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

// Vector art drawn all in the one colour `rgb` (0xRRGGBB), its detail all in its transparency,
// shown in the colour its colour transform gives `rgb`: drawn through a scale and a translation
// it is that colour painted through an alpha image of the art, rendered once for the size drawn
// and placed on the nearest whole pixel; otherwise the art is drawn as it stands. The transform's
// alpha multiplier makes the image translucent as a whole (where the art's shapes overlap that
// differs from making each shape so); its alpha offset is left out. With `within` (in the art's
// own units) the image holds only that part of the art.
class TintedArtImage : public DisplayObject {
public:
    TintedArtImage(
        std::unique_ptr<DisplayObject> art, std::uint32_t rgb, const std::optional<Rect>& within = std::nullopt);
    TintedArtImage(const TintedArtImage&) = delete;
    TintedArtImage& operator=(const TintedArtImage&) = delete;
    ~TintedArtImage() override;

    [[nodiscard]] const DisplayObject& art() const { return *art_; }

    // Where the image drawn through `toDevice` lies on the target, in whole pixels; none when the
    // art is drawn as it stands.
    [[nodiscard]] std::optional<Rect> imageArea(const Matrix& toDevice) const;

protected:
    [[nodiscard]] Rect contentBounds() const override { return bounds_; }
    void paintContent(Painter& painter) const override;
    [[nodiscard]] std::optional<Rect> paintedArea(const Matrix& toDevice) const override;
    [[nodiscard]] bool drawsPerPixel(const Matrix& toDevice) const override { return imageArea(toDevice).has_value(); }
    [[nodiscard]] bool hitsContent(double x, double y) const override { return bounds_.contains(x, y); }
    [[nodiscard]] ContentRevision contentRevision() const override { return { revision_, 0 }; }

private:
    // The alpha image of the art at the scale `a`, `d`, kept for the next frame.
    cairo_surface_t* mask(double a, double d, RenderQuality quality) const;

    std::unique_ptr<DisplayObject> art_;
    std::uint32_t rgb_;
    Rect bounds_;
    std::uint64_t revision_;
    mutable cairo_surface_t* mask_ { nullptr };
    mutable double maskA_ { 0 };
    mutable double maskD_ { 0 };
    mutable RenderQuality maskQuality_ { RenderQuality::medium };
};

} // namespace platform
