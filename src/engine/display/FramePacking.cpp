#include "engine/display/FramePacking.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

using platform::BitmapData;
using platform::TiledImage;

std::size_t bytesOf(const BitmapData& image)
{
    return static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
}

// Not kept anywhere: equal hashes are always checked pixel by pixel. Four lanes of two pixels
// each, so the multiplies do not wait on one another.
std::uint64_t hashOf(const BitmapData& image)
{
    constexpr std::uint64_t PRIME = 0x9E3779B97F4A7C15ull;
    std::uint64_t a = 0x243F6A8885A308D3ull;
    std::uint64_t b = 0x13198A2E03707344ull;
    std::uint64_t c = 0xA4093822299F31D0ull;
    std::uint64_t d = 0x082EFA98EC4E6C89ull;
    const int width = image.width();
    auto pair = [](const std::uint32_t* pixels) {
        std::uint64_t value = 0;
        std::memcpy(&value, pixels, sizeof value);
        return value;
    };
    for (int y = 0; y < image.height(); ++y) {
        const std::uint32_t* row = image.scanLine(y);
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            a = (a ^ pair(row + x)) * PRIME;
            b = (b ^ pair(row + x + 2)) * PRIME;
            c = (c ^ pair(row + x + 4)) * PRIME;
            d = (d ^ pair(row + x + 6)) * PRIME;
        }
        for (; x < width; ++x)
            a = (a ^ row[x]) * PRIME;
    }
    std::uint64_t hash = static_cast<std::uint64_t>(image.width()) << 32 | static_cast<std::uint32_t>(image.height());
    for (const std::uint64_t lane : { a, b, c, d }) {
        hash = (hash ^ lane) * PRIME;
        hash ^= hash >> 29;
    }
    return hash;
}

// ORs each pixel of the row into its column of `columns`, eight at a time.
void orInto(std::uint32_t* columns, const std::uint32_t* row, std::size_t width)
{
    using Eight = std::uint32_t __attribute__((vector_size(32)));
    std::size_t x = 0;
    for (; x + 8 <= width; x += 8) {
        Eight into;
        Eight pixels;
        std::memcpy(&into, columns + x, sizeof into);
        std::memcpy(&pixels, row + x, sizeof pixels);
        into |= pixels;
        std::memcpy(columns + x, &into, sizeof into);
    }
    for (; x < width; ++x)
        columns[x] |= row[x];
}

std::shared_ptr<BitmapData> copyOf(const BitmapData& image, int x, int y, int width, int height)
{
    auto piece = std::make_shared<BitmapData>(width, height);
    piece->copyPixels(image, x, y, width, height, 0, 0);
    return piece;
}

// Where a non-empty piece of an image lies.
struct PieceArea {
    int x;
    int y;
    int width;
    int height;
};

// The image's non-empty pieces: in bands of BAND rows, runs of columns holding a visible pixel
// (bridging gaps narrower than GAP), each trimmed to its own first and last visible row.
std::vector<PieceArea> pieceAreas(const BitmapData& image)
{
    std::vector<PieceArea> areas;
    // Per column of the band: every pixel ORed, so non-zero where any pixel is visible.
    std::vector<std::uint32_t> used(static_cast<std::size_t>(image.width()));
    for (int top = 0; top < image.height(); top += FramePacking::BAND) {
        const int bottom = std::min(image.height(), top + FramePacking::BAND);
        std::fill(used.begin(), used.end(), 0);
        for (int y = top; y < bottom; ++y)
            orInto(used.data(), image.scanLine(y), used.size());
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
            areas.push_back({ left, first, right - left, last - first + 1 });
        }
    }
    return areas;
}

// The image kept as its pieces, or null where they would take more than MAX_SHARE of it: the
// pieces are measured before any is copied, so a mostly opaque image is never held twice.
std::shared_ptr<TiledImage> tile(const BitmapData& image)
{
    const std::vector<PieceArea> areas = pieceAreas(image);
    std::size_t bytes = 0;
    for (const PieceArea& area : areas)
        bytes += static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) * 4;
    if (static_cast<double>(bytes) > FramePacking::MAX_SHARE * static_cast<double>(bytesOf(image)))
        return nullptr;
    auto tiled = std::make_shared<TiledImage>();
    tiled->width = image.width();
    tiled->height = image.height();
    tiled->pieces.reserve(areas.size());
    for (const PieceArea& area : areas)
        tiled->pieces.push_back({ area.x, area.y, copyOf(image, area.x, area.y, area.width, area.height) });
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

} // namespace

bool FramePacking::reuse(std::uint64_t hash, const BitmapData& source, const CompressedImage* code, BitmapFrame& frame)
{
    auto [it, end] = kept_.equal_range(hash);
    while (it != end) {
        auto plain = it->second.plain.lock();
        auto tiled = it->second.tiled.lock();
        auto compressed = it->second.compressed.lock();
        if (!plain && !tiled && !compressed) {
            it = kept_.erase(it);
            continue;
        }
        const bool same = code ? compressed && compressed->sameCode(*code)
                               : (plain && plain->equals(source)) || (tiled && samePixels(source, *tiled));
        if (same) {
            frame.bitmapData = std::move(plain);
            frame.tiles = std::move(tiled);
            frame.compressed = std::move(compressed);
            return true;
        }
        ++it;
    }
    return false;
}

void FramePacking::packFrame(BitmapFrame& frame, Form form)
{
    if (!frame.bitmapData || frame.tiles || frame.compressed)
        return;
    const std::shared_ptr<BitmapData> source = frame.bitmapData;
    const std::uint64_t hash = hashOf(*source);
    // A compressed image is told equal by its code, so it is compressed first.
    if (form == Form::pieces) {
        const std::lock_guard lock(mutex_);
        if (reuse(hash, *source, nullptr, frame))
            return;
    }
    // Tiled and compressed unlocked; an equal image kept meanwhile by another thread is still shared.
    auto tiled = tile(*source);
    std::shared_ptr<const CompressedImage> compressed;
    if (form == Form::compressed) {
        if (!tiled) {
            tiled = std::make_shared<TiledImage>();
            tiled->width = source->width();
            tiled->height = source->height();
            tiled->pieces.push_back({ 0, 0, source });
        }
        compressed = std::make_shared<const CompressedImage>(*tiled);
    }
    const std::lock_guard lock(mutex_);
    if (reuse(hash, *source, compressed.get(), frame))
        return;
    if (compressed) {
        frame.compressed = std::move(compressed);
        frame.bitmapData.reset();
    } else if (tiled) {
        frame.tiles = std::move(tiled);
        frame.bitmapData.reset();
    }
    kept_.emplace(hash, Kept { frame.bitmapData, frame.tiles, frame.compressed });
}

void FramePacking::pack(BitmapFrames& frames, Form form)
{
    if (frames.packed)
        return;
    frames.packed = true;
    // Entries of one sequence often share an image already: pack each image once.
    std::unordered_map<const BitmapData*, BitmapFrame> packed;
    for (BitmapFrame& frame : frames.frames) {
        if (!frame.bitmapData || frame.tiles || frame.compressed)
            continue;
        const auto done = packed.find(frame.bitmapData.get());
        if (done != packed.end()) {
            frame.bitmapData = done->second.bitmapData;
            frame.tiles = done->second.tiles;
            frame.compressed = done->second.compressed;
            continue;
        }
        const BitmapData* source = frame.bitmapData.get();
        packFrame(frame, form);
        packed.emplace(source, frame);
    }
}

std::size_t FramePacking::liveBytes() const
{
    const std::lock_guard lock(mutex_);
    std::unordered_map<const void*, std::size_t> images;
    for (const auto& [hash, entry] : kept_) {
        if (auto plain = entry.plain.lock())
            images.emplace(plain.get(), bytesOf(*plain));
        if (auto tiled = entry.tiled.lock())
            images.emplace(tiled.get(), tiled->byteSize());
        if (auto compressed = entry.compressed.lock())
            images.emplace(compressed.get(), compressed->byteSize());
    }
    std::size_t bytes = 0;
    for (const auto& [image, size] : images)
        bytes += size;
    return bytes;
}

} // namespace engine
