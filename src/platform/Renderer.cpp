#include "platform/Renderer.h"

#include "platform/Bitmap.h"
#include "platform/Stage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace platform {

namespace {

double pixelsIn(const Rect& area)
{
    return area.width * area.height;
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Rectangles closer than this are composed as one: composing many small pieces one by one costs
// more than the few pixels between them.
constexpr double JOIN_SLACK = 64 * 64;
constexpr std::size_t MOST_DAMAGE_RECTANGLES = 12;
// Beyond this share of the stage the whole stage is composed again.
constexpr double MOST_DAMAGE_SHARE = 0.6;
// A layer that changed twice within the last frames counted (one bit each) is animating: it joins
// the cache only once it has stood still this many frames. A clip at 30 frames a second stands
// still every other frame, and taking it into the cache then would draw every layer above it
// over the whole stage twice a change.
constexpr std::uint32_t SETTLED_FRAMES = 8;
constexpr std::uint32_t RECENT_FRAMES = 0xFFFF;

// Whether each pixel of the layer's drawing comes out the same however the drawing is cut into
// pieces: true of images on whole pixels. Outlines, gradients, text and resampled images are
// worked out from where the drawing is cut (the rows' starts, a gradient's origin), so those
// come out exactly as a whole only when composed whole.
bool drawsPerPixel(const Painter::Layer& layer)
{
    const auto* bitmap = dynamic_cast<const Bitmap*>(layer.object);
    if (bitmap == nullptr || !layer.matrix.isTranslation())
        return false;
    if (bitmap->pixelSnapping())
        return true;
    const Matrix m = layer.matrix.concat(Matrix::translation(bitmap->imageOffsetX(), bitmap->imageOffsetY()));
    return m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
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
    prepareImage(width, height, color, stage.quality());

    std::swap(previous_, layers_);
    std::swap(previousAreas_, areas_);
    Painter::collect(stage, layers_);
    const Rect stageArea { 0, 0, static_cast<double>(width), static_cast<double>(height) };
    measureLayers(stageArea);
    trackStillness();
    updateCache(stableLayers(), color, stage.quality());

    const bool fromCache = cache_ && cachedCount_ > 0;
    const bool covered = !fromCache && startsCovered(layers_.size(), width, height);
    if (imageCurrent_ && findDamage(stageArea))
        composeDamage(fromCache, covered, color, stage.quality());
    else
        composeWhole(fromCache, covered, color, stage.quality());
    return *image_;
}

void Renderer::prepareImage(int width, int height, std::uint32_t color, RenderQuality quality)
{
    if (!image_ || image_->width() != width || image_->height() != height) {
        image_ = std::make_unique<BitmapData>(width, height);
        cache_.reset();
        imageCurrent_ = false;
        // Their areas were cut to the stage they were measured on.
        layers_.clear();
        areas_.clear();
    }
    if (cachedColor_ != color || cachedQuality_ != quality) {
        cache_.reset();
        imageCurrent_ = false;
    }
    cachedColor_ = color;
    cachedQuality_ = quality;
}

void Renderer::trackStillness()
{
    std::swap(previousStillness_, stillness_);
    stillness_.resize(layers_.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Stillness& now = stillness_[i];
        if (i >= previous_.size() || i >= previousStillness_.size() || layers_[i].serial != previous_[i].serial) {
            now = {};
        } else if (!layers_[i].same(previous_[i])) {
            now = { 0, ((previousStillness_[i].changes << 1) | 1) & RECENT_FRAMES };
        } else {
            now = previousStillness_[i];
            now.frames = std::min(now.frames + 1, SETTLED_FRAMES);
            now.changes = (now.changes << 1) & RECENT_FRAMES;
        }
    }
}

std::size_t Renderer::stableLayers() const
{
    std::size_t stable = 0;
    bool stableDrawing = false;
    auto settled = [this](std::size_t i) {
        const Stillness& still = stillness_[i];
        const bool animating = std::popcount(still.changes) > 1;
        return still.frames > 0 && (!animating || still.frames >= SETTLED_FRAMES || i < cachedCount_);
    };
    while (stable < layers_.size() && settled(stable)) {
        if (hasDrawing(layers_[stable]))
            stableDrawing = true;
        ++stable;
    }
    // A run of empty containers alone is not worth a copy of the stage.
    return stableDrawing ? stable : 0;
}

// A cached run that is still unchanged grows by the layers that have now stood still for a
// frame; one that changed is drawn again from the stage colour.
void Renderer::updateCache(std::size_t stable, std::uint32_t color, RenderQuality quality)
{
    if (cache_ && cachedCount_ > stable && repairCache(stable, color, quality))
        cachedCount_ = stable;
    else if (!cache_ || cachedCount_ > stable)
        cachedCount_ = 0;
    if (stable <= cachedCount_)
        return;
    const int width = image_->width();
    const int height = image_->height();
    if (!cache_)
        cache_ = std::make_unique<BitmapData>(width, height);
    // An emptied cache still holds the pixels of the run it had before.
    if (cachedCount_ == 0 && !startsCovered(stable, width, height))
        cache_->fillRect(cache_->rect(), color);
    drawLayers(*cache_, cachedCount_, stable, quality);
    cachedCount_ = stable;
}

bool Renderer::repairCache(std::size_t stable, std::uint32_t color, RenderQuality quality)
{
    if (stable == 0 || cachedCount_ > previousAreas_.size())
        return false;
    // Outside of where the layers leaving it drew, the cache holds the layers that stay alone.
    std::vector<Rect> pieces;
    for (std::size_t i = stable; i < cachedCount_; ++i)
        addPiece(pieces, previousAreas_[i]);
    widen(pieces, 0, stable);
    double repaired = 0;
    for (const Rect& piece : pieces)
        repaired += pixelsIn(piece);
    if (repaired > MOST_DAMAGE_SHARE * static_cast<double>(cache_->width()) * cache_->height())
        return false;
    const bool covered = startsCovered(stable, cache_->width(), cache_->height());
    for (const Rect& piece : pieces) {
        if (!covered)
            cache_->fillRect(piece, color);
        drawLayers(*cache_, 0, stable, quality, &piece);
    }
    return true;
}

// The image still holds the frame before: only what changed is composed again. One piece at a
// time under a clip of one rectangle: a drawing that lies wholly inside the clip comes out as if
// drawn unclipped, which is not so where a clip of several pieces splits it. Where pieces
// overlap, the later one is composed again from the cache.
void Renderer::composeDamage(bool fromCache, bool covered, std::uint32_t color, RenderQuality quality)
{
    for (const Rect& area : damage_) {
        if (fromCache) {
            const auto x = static_cast<int>(area.x);
            const auto y = static_cast<int>(area.y);
            image_->copyPixels(*cache_, x, y, static_cast<int>(area.width), static_cast<int>(area.height), x, y);
        } else if (!covered) {
            image_->fillRect(area, color);
        }
        drawLayers(*image_, cachedCount_, layers_.size(), quality, &area);
    }
}

void Renderer::composeWhole(bool fromCache, bool covered, std::uint32_t color, RenderQuality quality)
{
    if (fromCache)
        image_->copyPixels(*cache_, 0, 0, cache_->width(), cache_->height(), 0, 0);
    else if (!covered)
        image_->fillRect(image_->rect(), color);
    drawLayers(*image_, cachedCount_, layers_.size(), quality);
    imageCurrent_ = true;
}

void Renderer::measureLayers(const Rect& stageArea)
{
    areas_.resize(layers_.size());
    perPixel_.resize(layers_.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const bool unchanged = i < previous_.size() && i < previousAreas_.size() && layers_[i].same(previous_[i]);
        areas_[i] = unchanged ? previousAreas_[i] : Painter::paintedArea(layers_[i], stageArea);
        perPixel_[i] = drawsPerPixel(layers_[i]);
    }
}

void Renderer::widen(std::vector<Rect>& pieces, std::size_t from, std::size_t to) const
{
    bool widened = true;
    while (widened) {
        widened = false;
        for (Rect& damage : pieces) {
            for (std::size_t i = from; i < to; ++i) {
                const Rect& area = areas_[i];
                if (perPixel_[i] || !overlap(damage, area)
                    || (area.x >= damage.x && area.y >= damage.y && area.right() <= damage.right()
                        && area.bottom() <= damage.bottom()))
                    continue;
                damage = damage.united(area);
                widened = true;
            }
        }
        if (widened) {
            // Widened pieces may overlap now.
            std::vector<Rect> apart;
            apart.swap(pieces);
            for (const Rect& piece : apart)
                addPiece(pieces, piece);
        }
    }
}

bool Renderer::findDamage(const Rect& stageArea)
{
    // A pixel that no changed layer touches, before or after, sees the same drawings in the same
    // order as the frame before. The lists are matched from both ends, so an object shown,
    // hidden or moved in the order costs only the layers between.
    damage_.clear();
    const std::size_t now = layers_.size();
    const std::size_t before = previous_.size();
    auto compare = [&](std::size_t i, std::size_t j) {
        if (!layers_[i].same(previous_[j])) {
            addPiece(damage_, areas_[i]);
            addPiece(damage_, previousAreas_[j]);
        }
    };
    std::size_t front = 0;
    while (front < now && front < before && layers_[front].serial == previous_[front].serial)
        compare(front, front), ++front;
    std::size_t back = 0;
    while (back < now - front && back < before - front
        && layers_[now - 1 - back].serial == previous_[before - 1 - back].serial)
        compare(now - 1 - back, before - 1 - back), ++back;
    for (std::size_t i = front; i < now - back; ++i)
        addPiece(damage_, areas_[i]);
    for (std::size_t j = front; j < before - back; ++j)
        addPiece(damage_, previousAreas_[j]);

    widen(damage_, cachedCount_, layers_.size());
    double damaged = 0;
    for (const Rect& area : damage_)
        damaged += pixelsIn(area);
    return damaged <= MOST_DAMAGE_SHARE * pixelsIn(stageArea);
}

void Renderer::addPiece(std::vector<Rect>& pieces, const Rect& area)
{
    if (area.width <= 0 || area.height <= 0)
        return;
    Rect joined = area;
    for (std::size_t i = 0; i < pieces.size();) {
        const Rect both = pieces[i].united(joined);
        if (pixelsIn(both) <= pixelsIn(pieces[i]) + pixelsIn(joined) + JOIN_SLACK) {
            joined = both;
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    if (pieces.size() < MOST_DAMAGE_RECTANGLES) {
        pieces.push_back(joined);
        return;
    }
    // Too many pieces: the one that grows least takes it.
    std::size_t best = 0;
    double growth = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const double grows = pixelsIn(pieces[i].united(joined)) - pixelsIn(pieces[i]);
        if (grows < growth) {
            growth = grows;
            best = i;
        }
    }
    const Rect both = pieces[best].united(joined);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(best));
    addPiece(pieces, both);
}

bool Renderer::startsCovered(std::size_t count, int width, int height) const
{
    for (std::size_t i = 0; i < count; ++i) {
        if (hasDrawing(layers_[i]))
            return coversStage(layers_[i], width, height);
    }
    return false;
}

void Renderer::drawLayers(BitmapData& target, std::size_t from, std::size_t to, RenderQuality quality, const Rect* clip)
{
    if (from >= to)
        return;
    {
        Painter painter(target.cairoSurface(), quality);
        if (clip != nullptr)
            painter.clipTo(*clip);
        for (std::size_t i = from; i < to; ++i) {
            if (clip != nullptr && !overlap(*clip, areas_[i]))
                continue;
            painter.paintLayer(layers_[i]);
        }
    }
    if (clip != nullptr)
        target.markChanged(*clip);
    else
        target.markChanged();
}

} // namespace platform
