#pragma once

#include "engine/display/BitmapFrames.h"

#include "platform/BitmapData.h"
#include "platform/TiledImage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

// Keeps pre-rendered frames in less memory without changing a drawn pixel: a mostly transparent
// image becomes its non-empty pieces, and an image equal in pixels to one packed before by the
// same packing (in this sequence or any other still alive) is shared rather than kept twice.
// Sequences may be packed on several threads at once. It holds no image itself: frames packed
// keep theirs after it is gone.
class FramePacking {
public:
    FramePacking() = default;
    FramePacking(const FramePacking&) = delete;
    FramePacking& operator=(const FramePacking&) = delete;

    // Band height and the widest transparent gap a piece bridges, in pixels.
    static constexpr int BAND = 32;
    static constexpr int GAP = 16;
    // A frame is kept tiled only when its pieces take at most this share of the whole image.
    static constexpr double MAX_SHARE = 0.75;

    void pack(BitmapFrames& frames);
    // Packs one frame's image, shared with any equal image packed before. Pixel-equal images
    // packed this way are the same image, so equal frames can be told by their pointers.
    void packFrame(BitmapFrame& frame);

    // What the packed images of every sequence alive take, shared images counted once.
    [[nodiscard]] std::size_t liveBytes() const;

private:
    // An image packed before, while some sequence still holds it.
    struct Kept {
        std::weak_ptr<platform::BitmapData> plain;
        std::weak_ptr<const platform::TiledImage> tiled;
    };

    // Under `mutex_`: a packed form of `source` kept earlier with the same pixels, put in
    // `frame`; false when none.
    bool reuse(std::uint64_t hash, const platform::BitmapData& source, BitmapFrame& frame);

    // Frames are packed on several threads at once: this guards `kept_`.
    mutable std::mutex mutex_;
    // By the hash of the pixels.
    std::unordered_multimap<std::uint64_t, Kept> kept_;
};

} // namespace engine
