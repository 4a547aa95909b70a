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
// Layers joining the cache that cover more than this share of the stage are taken from an image
// that already shows them.
constexpr double COPY_SHARE = 0.25;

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
    matchLayers();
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

void Renderer::matchLayers()
{
    // Most frames hold the objects of the frame before in the same order: each matches itself.
    if (layers_.size() == previous_.size()
        && std::equal(layers_.begin(), layers_.end(), previous_.begin(),
            [](const Painter::Layer& now, const Painter::Layer& before) { return now.serial == before.serial; })) {
        match_.resize(layers_.size());
        for (std::size_t i = 0; i < match_.size(); ++i)
            match_[i] = i;
        previousMatched_.assign(previous_.size(), true);
        return;
    }
    // Objects are unique in a frame, so this is the longest run of the matches by object whose
    // places in the frame before rise.
    std::vector<std::pair<std::uint64_t, std::size_t>> before(previous_.size());
    for (std::size_t j = 0; j < previous_.size(); ++j)
        before[j] = { previous_[j].serial, j };
    std::sort(before.begin(), before.end());
    std::vector<std::size_t> found(layers_.size(), NO_LAYER);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const auto at
            = std::lower_bound(before.begin(), before.end(), std::pair { layers_[i].serial, std::size_t { 0 } });
        if (at != before.end() && at->first == layers_[i].serial)
            found[i] = at->second;
    }
    // The last layer of the best run of each length so far, and the layer before each in its run.
    std::vector<std::size_t> ends;
    std::vector<std::size_t> link(layers_.size(), NO_LAYER);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (found[i] == NO_LAYER)
            continue;
        const auto at = std::lower_bound(
            ends.begin(), ends.end(), found[i], [&](std::size_t end, std::size_t j) { return found[end] < j; });
        if (at != ends.begin())
            link[i] = *(at - 1);
        if (at == ends.end())
            ends.push_back(i);
        else
            *at = i;
    }
    match_.assign(layers_.size(), NO_LAYER);
    previousMatched_.assign(previous_.size(), false);
    for (std::size_t i = ends.empty() ? NO_LAYER : ends.back(); i != NO_LAYER; i = link[i]) {
        match_[i] = found[i];
        previousMatched_[found[i]] = true;
    }
}

void Renderer::trackStillness()
{
    std::swap(previousStillness_, stillness_);
    stillness_.resize(layers_.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Stillness& now = stillness_[i];
        const std::size_t j = match_[i];
        if (j == NO_LAYER || j >= previousStillness_.size()) {
            // A layer just shown counts as one change.
            now = { 0, 1 };
        } else if (!unchanged_[i]) {
            now = { 0, ((previousStillness_[j].changes << 1) | 1) & RECENT_FRAMES };
        } else {
            now = previousStillness_[j];
            now.frames = std::min(now.frames + 1, SETTLED_FRAMES);
            now.changes = (now.changes << 1) & RECENT_FRAMES;
        }
    }
}

std::size_t Renderer::cachedRun() const
{
    if (!cache_)
        return 0;
    for (std::size_t i = layers_.size(); i > 0; --i) {
        if (match_[i - 1] != NO_LAYER && match_[i - 1] < cachedCount_)
            return i;
    }
    return 0;
}

std::size_t Renderer::stableLayers() const
{
    std::size_t stable = 0;
    bool stableDrawing = false;
    const std::size_t cached = cachedRun();
    auto settled = [&](std::size_t i) {
        const Stillness& still = stillness_[i];
        const bool animating = std::popcount(still.changes) > 1;
        // Among the cached layers a change is drawn into the cache where it is; above them the
        // cache grows only by layers that stood still for a frame.
        if (i < cached)
            return still.frames > 0 || !animating;
        return still.frames > 0 && (!animating || still.frames >= SETTLED_FRAMES);
    };
    while (stable < layers_.size() && settled(stable)) {
        if (hasDrawing(layers_[stable]))
            stableDrawing = true;
        ++stable;
    }
    // A run of empty containers alone is not worth a copy of the stage.
    return stableDrawing ? stable : 0;
}

// The cache is first made to hold this frame's layers where its own stood, as far as they are
// stable, drawn again where they changed; it grows by the stable layers above those in a frame
// that needed no such repair, so that the two are not paid in one frame. A cache that would be
// drawn again over most of the stage is drawn again from the stage colour.
void Renderer::updateCache(std::size_t stable, std::uint32_t color, RenderQuality quality)
{
    const std::size_t kept = std::min(stable, cachedRun());
    const Repair repair = kept == 0 ? Repair::tooLarge : repairCache(kept, color, quality);
    cachedCount_ = repair == Repair::tooLarge ? 0 : kept;
    if (stable <= cachedCount_ || repair == Repair::drawn)
        return;
    const int width = image_->width();
    const int height = image_->height();
    if (!cache_)
        cache_ = std::make_unique<BitmapData>(width, height);
    // An image that holds every layer as it is now is the cache it would grow to: a copy of it
    // costs less than drawing a large part of the stage again.
    double gained = 0;
    for (std::size_t i = cachedCount_; i < stable; ++i)
        gained += pixelsIn(areas_[i]);
    if (stable == layers_.size() && imageCurrent_ && showsLayersAsTheyAre()
        && gained > COPY_SHARE * static_cast<double>(width) * height) {
        cache_->copyPixels(*image_, 0, 0, width, height, 0, 0);
        cachedCount_ = stable;
        return;
    }
    // An emptied cache still holds the pixels of the run it had before.
    if (cachedCount_ == 0 && !startsCovered(stable, width, height))
        cache_->fillRect(cache_->rect(), color);
    drawLayers(*cache_, cachedCount_, stable, quality);
    cachedCount_ = stable;
}

bool Renderer::showsLayersAsTheyAre() const
{
    if (layers_.size() != previous_.size())
        return false;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (match_[i] != i || !unchanged_[i])
            return false;
    }
    return true;
}

Renderer::Repair Renderer::repairCache(std::size_t count, std::uint32_t color, RenderQuality quality)
{
    if (cachedCount_ > previousAreas_.size())
        return Repair::tooLarge;
    // Outside of where a layer entering, leaving or changing drew, the cache's pixels see the
    // same drawings in the same order as those of the layers it is to hold.
    std::vector<Rect> pieces;
    std::vector<bool> stays(cachedCount_, false);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = match_[i];
        if (j != NO_LAYER && j < cachedCount_) {
            stays[j] = true;
            if (unchanged_[i])
                continue;
            addPiece(pieces, previousAreas_[j]);
        }
        addPiece(pieces, areas_[i]);
    }
    for (std::size_t j = 0; j < cachedCount_; ++j) {
        if (!stays[j])
            addPiece(pieces, previousAreas_[j]);
    }
    if (pieces.empty())
        return Repair::none;
    widen(pieces, 0, count);
    double repaired = 0;
    for (const Rect& piece : pieces)
        repaired += pixelsIn(piece);
    if (repaired > MOST_DAMAGE_SHARE * static_cast<double>(cache_->width()) * cache_->height())
        return Repair::tooLarge;
    const bool covered = startsCovered(count, cache_->width(), cache_->height());
    for (const Rect& piece : pieces) {
        if (!covered)
            cache_->fillRect(piece, color);
        drawLayers(*cache_, 0, count, quality, &piece);
    }
    return Repair::drawn;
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
    unchanged_.resize(layers_.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const std::size_t j = match_[i];
        const bool unchanged = j != NO_LAYER && j < previousAreas_.size() && layers_[i].same(previous_[j]);
        unchanged_[i] = unchanged;
        areas_[i] = unchanged ? previousAreas_[j] : Painter::paintedArea(layers_[i], stageArea);
        perPixel_[i] = Painter::drawsPerPixel(layers_[i]);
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
    // A pixel that no changed, shown, hidden or reordered layer touches, before or after, sees
    // the same drawings in the same order as the frame before.
    damage_.clear();
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        if (unchanged_[i])
            continue;
        addPiece(damage_, areas_[i]);
        if (match_[i] != NO_LAYER)
            addPiece(damage_, previousAreas_[match_[i]]);
    }
    for (std::size_t j = 0; j < previous_.size(); ++j) {
        if (!previousMatched_[j])
            addPiece(damage_, previousAreas_[j]);
    }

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
