#include "platform/Renderer.h"

#include "platform/Painter.h"
#include "platform/Stage.h"

#include <algorithm>

namespace platform {

const BitmapData& Renderer::render(const Stage& stage)
{
    const int width = std::max(1, stage.stageWidth());
    const int height = std::max(1, stage.stageHeight());
    if (!image_ || image_->width() != width || image_->height() != height)
        image_ = std::make_unique<BitmapData>(width, height);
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
