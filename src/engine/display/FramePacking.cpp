#include "engine/display/FramePacking.h"

#include "platform/Matrix.h"
#include "platform/RenderQuality.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

using platform::BitmapData;
using platform::TiledImage;

// An image packed before, by the hash of its pixels, while some sequence still holds it.
struct Kept {
    std::weak_ptr<BitmapData> plain;
    std::weak_ptr<const TiledImage> tiled;
};

std::unordered_multimap<std::uint64_t, Kept>& kept()
{
    static std::unordered_multimap<std::uint64_t, Kept> images;
    return images;
}

std::size_t bytesOf(const BitmapData& image)
{
    return static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
}

std::uint64_t hashOf(const BitmapData& image)
{
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&](std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ull;
    };
    mix(static_cast<std::uint64_t>(image.width()));
    mix(static_cast<std::uint64_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            mix(row[x]);
    }
    return hash;
}

std::shared_ptr<BitmapData> copyOf(const BitmapData& image, int x, int y, int width, int height)
{
    auto piece = std::make_shared<BitmapData>(width, height);
    // On whole pixels over transparent pixels the copy is exact.
    piece->draw(image, platform::Matrix::translation(-x, -y), platform::RenderQuality::low);
    return piece;
}

// The image's non-empty pieces: in bands of BAND rows, runs of columns holding a visible pixel
// (bridging gaps narrower than GAP), each trimmed to its own first and last visible row.
std::shared_ptr<TiledImage> tile(const BitmapData& image)
{
    auto tiled = std::make_shared<TiledImage>();
    tiled->width = image.width();
    tiled->height = image.height();
    std::vector<std::uint8_t> used(static_cast<std::size_t>(image.width()));
    for (int top = 0; top < image.height(); top += FramePacking::BAND) {
        const int bottom = std::min(image.height(), top + FramePacking::BAND);
        std::fill(used.begin(), used.end(), 0);
        for (int y = top; y < bottom; ++y) {
            const std::uint32_t* row = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                used[static_cast<std::size_t>(x)] |= row[x] != 0 ? 1 : 0;
        }
        int x = 0;
        while (x < image.width()) {
            if (!used[static_cast<std::size_t>(x)]) {
                ++x;
                continue;
            }
            const int left = x;
            int right = x + 1; // one past the last used column
            int gap = 0;
            for (++x; x < image.width() && gap < FramePacking::GAP; ++x) {
                if (used[static_cast<std::size_t>(x)]) {
                    right = x + 1;
                    gap = 0;
                } else {
                    ++gap;
                }
            }
            x = right;
            int first = bottom;
            int last = top - 1;
            for (int y = top; y < bottom; ++y) {
                const std::uint32_t* row = image.scanLine(y);
                if (std::any_of(row + left, row + right, [](std::uint32_t pixel) { return pixel != 0; })) {
                    first = std::min(first, y);
                    last = y;
                }
            }
            tiled->pieces.push_back({ left, first, copyOf(image, left, first, right - left, last - first + 1) });
        }
    }
    return tiled;
}

std::size_t visiblePixels(const BitmapData& image, int left, int top, int width, int height)
{
    std::size_t count = 0;
    for (int y = top; y < top + height; ++y) {
        const std::uint32_t* row = image.scanLine(y);
        count += static_cast<std::size_t>(
            std::count_if(row + left, row + left + width, [](std::uint32_t p) { return p != 0; }));
    }
    return count;
}

// The pieces hold every visible pixel of `image`, each equal, and nothing else.
bool samePixels(const BitmapData& image, const TiledImage& tiled)
{
    if (tiled.width != image.width() || tiled.height != image.height())
        return false;
    std::size_t visible = 0;
    for (const TiledImage::Piece& piece : tiled.pieces) {
        const BitmapData& part = *piece.image;
        for (int y = 0; y < part.height(); ++y) {
            if (!std::equal(part.scanLine(y), part.scanLine(y) + part.width(), image.scanLine(piece.y + y) + piece.x))
                return false;
        }
        visible += visiblePixels(part, 0, 0, part.width(), part.height());
    }
    return visible == visiblePixels(image, 0, 0, image.width(), image.height());
}

// A packed form of `source` kept earlier with the same pixels, put in `frame`; false when none.
bool reuse(std::uint64_t hash, const BitmapData& source, BitmapFrame& frame)
{
    auto [it, end] = kept().equal_range(hash);
    while (it != end) {
        auto plain = it->second.plain.lock();
        auto tiled = it->second.tiled.lock();
        if (!plain && !tiled) {
            it = kept().erase(it);
            continue;
        }
        if ((plain && plain->equals(source)) || (tiled && samePixels(source, *tiled))) {
            frame.bitmapData = std::move(plain);
            frame.tiles = std::move(tiled);
            return true;
        }
        ++it;
    }
    return false;
}

} // namespace

void FramePacking::pack(BitmapFrames& frames)
{
    if (frames.packed)
        return;
    frames.packed = true;
    // Entries of one sequence often share an image already: pack each image once.
    std::unordered_map<const BitmapData*, BitmapFrame> packed;
    for (BitmapFrame& frame : frames.frames) {
        if (!frame.bitmapData || frame.tiles)
            continue;
        const auto done = packed.find(frame.bitmapData.get());
        if (done != packed.end()) {
            frame.bitmapData = done->second.bitmapData;
            frame.tiles = done->second.tiles;
            continue;
        }
        const std::shared_ptr<BitmapData> source = frame.bitmapData;
        const std::uint64_t hash = hashOf(*source);
        if (!reuse(hash, *source, frame)) {
            auto tiled = tile(*source);
            if (static_cast<double>(tiled->byteSize()) <= MAX_SHARE * static_cast<double>(bytesOf(*source))) {
                frame.tiles = std::move(tiled);
                frame.bitmapData.reset();
            }
            kept().emplace(hash, Kept { frame.bitmapData, frame.tiles });
        }
        packed.emplace(source.get(), frame);
    }
}

std::size_t FramePacking::liveBytes()
{
    std::unordered_map<const void*, std::size_t> images;
    for (const auto& [hash, entry] : kept()) {
        if (auto plain = entry.plain.lock())
            images.emplace(plain.get(), bytesOf(*plain));
        if (auto tiled = entry.tiled.lock())
            images.emplace(tiled.get(), tiled->byteSize());
    }
    std::size_t bytes = 0;
    for (const auto& [image, size] : images)
        bytes += size;
    return bytes;
}

void FramePacking::reset()
{
    kept().clear();
}

} // namespace engine
