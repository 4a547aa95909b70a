#include "platform/Renderer.h"

#include "platform/Bitmap.h"
#include "platform/Painter.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Whether the bottom child is an opaque image over the whole stage, on whole pixels and
// untinted, so the stage colour would be painted over at once.
bool coveredByFirstChild(const Stage& stage)
{
    const auto* bitmap = stage.numChildren() > 0 ? dynamic_cast<const Bitmap*>(stage.getChildAt(0)) : nullptr;
    if (bitmap == nullptr || !bitmap->visible() || bitmap->alpha() != 1 || !bitmap->colorTransform().isIdentity()
        || !bitmap->bitmapData())
        return false;
    const Matrix m = bitmap->matrix();
    const BitmapData& data = *bitmap->bitmapData();
    return m.isTranslation() && (bitmap->pixelSnapping() || (m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty)))
        && std::round(m.tx) <= 0 && std::round(m.ty) <= 0 && std::round(m.tx) + data.width() >= stage.stageWidth()
        && std::round(m.ty) + data.height() >= stage.stageHeight() && stage.colorTransform().isIdentity()
        && stage.alpha() == 1 && data.isOpaque();
}

} // namespace

const BitmapData& Renderer::render(const Stage& stage)
{
    const int width = std::max(1, stage.stageWidth());
    const int height = std::max(1, stage.stageHeight());
    if (!image_ || image_->width() != width || image_->height() != height)
        image_ = std::make_unique<BitmapData>(width, height);
    if (!coveredByFirstChild(stage))
        image_->fillRect(image_->rect(), 0xFF000000 | (stage.color() & 0xFFFFFF));
    {
        cairo_t* cr = cairo_create(image_->cairoSurface());
        cairo_set_antialias(cr, Painter::antialiasFor(stage.quality()));
        Painter painter(cr, stage.quality());
        painter.drawContent(stage, Matrix {}, ColorTransform {});
        cairo_destroy(cr);
    }
    image_->markChanged();
    return *image_;
}

} // namespace platform
