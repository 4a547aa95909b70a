#include "platform/Renderer.h"

#include "platform/Bitmap.h"
#include "platform/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

void copyPixels(const BitmapData& from, BitmapData& to)
{
    cairo_surface_flush(from.cairoSurface());
    cairo_surface_flush(to.cairoSurface());
    const auto bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(from.cairoSurface())) * from.height();
    std::memcpy(
        cairo_image_surface_get_data(to.cairoSurface()), cairo_image_surface_get_data(from.cairoSurface()), bytes);
    to.markChanged();
}

bool hasDrawing(const Painter::Layer& layer)
{
    return layer.own != 0 || layer.data != 0;
}

// An opaque image over the whole stage on whole pixels, untinted: what lies beneath it never shows.
bool coversStage(const Painter::Layer& layer, int width, int height)
{
    const auto* bitmap = dynamic_cast<const Bitmap*>(layer.object);
    if (bitmap == nullptr || !bitmap->bitmapData() || !layer.colorTransform.isIdentity()
        || !layer.matrix.isTranslation())
        return false;
    const Matrix m = layer.matrix.concat(Matrix::translation(bitmap->imageOffsetX(), bitmap->imageOffsetY()));
    if (!bitmap->pixelSnapping() && (m.tx != std::floor(m.tx) || m.ty != std::floor(m.ty)))
        return false;
    const BitmapData& data = *bitmap->bitmapData();
    const double left = std::round(m.tx);
    const double top = std::round(m.ty);
    return left <= 0 && top <= 0 && left + data.width() >= width && top + data.height() >= height && data.isOpaque();
}

} // namespace

const BitmapData& Renderer::render(const Stage& stage)
{
    const int width = std::max(1, stage.stageWidth());
    const int height = std::max(1, stage.stageHeight());
    const std::uint32_t color = 0xFF000000 | (stage.color() & 0xFFFFFF);
    if (!image_ || image_->width() != width || image_->height() != height) {
        image_ = std::make_unique<BitmapData>(width, height);
        cache_.reset();
    }
    if (cachedColor_ != color || cachedQuality_ != stage.quality())
        cache_.reset();
    cachedColor_ = color;
    cachedQuality_ = stage.quality();

    std::swap(previous_, layers_);
    Painter::collect(stage, layers_);
    std::size_t stable = 0;
    bool stableDrawing = false;
    while (stable < layers_.size() && stable < previous_.size() && layers_[stable].same(previous_[stable])) {
        if (hasDrawing(layers_[stable]))
            stableDrawing = true;
        ++stable;
    }
    // A run of empty containers alone is not worth a copy of the stage.
    if (!stableDrawing)
        stable = 0;

    // A cached run that is still unchanged grows by the layers that have now stood still for a
    // frame; one that changed is drawn again from the stage colour.
    if (!cache_ || cachedCount_ > stable)
        cachedCount_ = 0;
    if (stable > cachedCount_) {
        if (!cache_)
            cache_ = std::make_unique<BitmapData>(width, height);
        // An emptied cache still holds the pixels of the run it had before.
        if (cachedCount_ == 0 && !startsCovered(stable, width, height))
            cache_->fillRect(cache_->rect(), color);
        drawLayers(*cache_, cachedCount_, stable, stage.quality());
        cachedCount_ = stable;
    }

    if (cache_ && cachedCount_ > 0)
        copyPixels(*cache_, *image_);
    else if (!startsCovered(layers_.size(), width, height))
        image_->fillRect(image_->rect(), color);
    drawLayers(*image_, cachedCount_, layers_.size(), stage.quality());
    return *image_;
}

bool Renderer::startsCovered(std::size_t count, int width, int height) const
{
    for (std::size_t i = 0; i < count; ++i) {
        if (hasDrawing(layers_[i]))
            return coversStage(layers_[i], width, height);
    }
    return false;
}

void Renderer::drawLayers(BitmapData& target, std::size_t from, std::size_t to, RenderQuality quality)
{
    if (from >= to)
        return;
    {
        Painter painter(target.cairoSurface(), quality);
        for (std::size_t i = from; i < to; ++i)
            painter.paintLayer(layers_[i]);
    }
    target.markChanged();
}

} // namespace platform
