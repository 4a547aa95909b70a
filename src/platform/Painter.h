#pragma once

#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Rect.h"
#include "platform/RenderQuality.h"

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class BitmapData;
class DisplayObject;
struct Paint;

// Walks display objects into a Cairo context: each object's matrix and colour transform are
// combined down the tree and applied by the leaves themselves (a tinted fill colour, a tinted
// copy of an image), so no object needs an intermediate surface. Internal to the platform.
class Painter {
public:
    // One object's own drawing as the tree places it: the unit of the renderer's cache.
    struct Layer {
        const DisplayObject* object { nullptr };
        std::uint64_t serial { 0 };
        Matrix matrix;
        ColorTransform colorTransform;
        std::uint64_t own { 0 };
        std::uint64_t data { 0 };

        // Whether the two draw the same pixels.
        [[nodiscard]] bool same(const Layer& other) const
        {
            return serial == other.serial && own == other.own && data == other.data && matrix == other.matrix
                && colorTransform == other.colorTransform;
        }
    };
    // The visible objects under `root` (its own transform left out) in drawing order.
    static void collect(const DisplayObject& root, std::vector<Layer>& layers);
    void paintLayer(const Layer& layer);
    // The whole pixels of `within` the layer's drawing can touch: none when it draws nothing,
    // all of `within` when its object cannot tell.
    [[nodiscard]] static Rect paintedArea(const Layer& layer, const Rect& within);
    // Whether the layer's drawing comes out the same pixel by pixel however it is cut into pieces.
    [[nodiscard]] static bool drawsPerPixel(const Layer& layer);

    // Draws over `target`'s pixels; the caller marks the surface changed once done.
    Painter(cairo_surface_t* target, RenderQuality quality);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    // Limits every later drawing to this whole-pixel rectangle of the target.
    void clipTo(const Rect& area);

    // The object's drawing and its children's through `m` and `ct`, its own transform, colour
    // transform, alpha and visibility left out.
    void drawContent(const DisplayObject& object, const Matrix& m, const ColorTransform& ct);
    // A child of the object being drawn, with everything of its own applied.
    void drawChild(const DisplayObject& child);

    [[nodiscard]] cairo_t* cairo() const { return cr_; }
    [[nodiscard]] const Matrix& matrix() const { return matrix_; }
    [[nodiscard]] const ColorTransform& colorTransform() const { return ct_; }
    [[nodiscard]] RenderQuality quality() const { return quality_; }

    // Sets the context's matrix to the current object's.
    void useObjectMatrix() const;
    // Sets the source to the paint, tinted by the current colour transform.
    void setSource(const Paint& paint) const;
    // An image with its top-left corner at (x, y) of the current object; `snap` rounds a pure
    // translation to whole pixels.
    void paintImage(const BitmapData& image, double x, double y, bool smoothing, bool snap) const;
    // An image with its top-left corner on the target's pixel (x, y), the current matrix left out.
    void paintImageOnPixels(const BitmapData& image, int x, int y) const;

    [[nodiscard]] static cairo_antialias_t antialiasFor(RenderQuality quality);
    [[nodiscard]] static cairo_filter_t filterFor(RenderQuality quality);
    [[nodiscard]] static cairo_matrix_t toCairo(const Matrix& m)
    {
        return cairo_matrix_t { m.a, m.b, m.c, m.d, m.tx, m.ty };
    }

private:
    static void visit(
        const DisplayObject& object, const Matrix& m, const ColorTransform& ct, std::vector<Layer>& layers);
    // The object's own drawing through the current matrix; nothing where that matrix is singular.
    void paintOwn(const DisplayObject& object);
    [[nodiscard]] cairo_t* createContext() const;
    void paintImageThrough(const BitmapData& image, const Matrix& m, bool smoothing) const;

    cairo_surface_t* target_;
    cairo_t* cr_;
    RenderQuality quality_;
    std::optional<Rect> clip_;
    Matrix matrix_;
    ColorTransform ct_;
};

} // namespace platform
