#pragma once

#include "engine/display/BitmapFrames.h"
#include "engine/display/CompressedImage.h"

#include "platform/BitmapData.h"
#include "platform/TiledImage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

// Keeps pre-rendered frames in less memory without changing a drawn pixel: a mostly transparent
// image becomes its non-empty pieces, and an image equal in pixels to one packed before in the
// same form by the same packing (in this sequence or any other still alive) is shared rather
// than kept twice. Packed `compressed`, the pieces (or the whole image) are kept losslessly
// compressed as well, and decoded when a frame is shown: for large frames shown one at a time.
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

    enum class Form { pieces, compressed };

    void pack(BitmapFrames& frames, Form form = Form::pieces);
    // Packs one frame's image, shared with any equal image packed before in the same form.
    // Pixel-equal images packed this way in one form are the same image, so equal frames can be
    // told by their pointers.
    void packFrame(BitmapFrame& frame, Form form = Form::pieces);

    // What the packed images of every sequence alive take, shared images counted once.
    [[nodiscard]] std::size_t liveBytes() const;

private:
    // An image packed before, while some sequence still holds it.
    struct Kept {
        std::weak_ptr<platform::BitmapData> plain;
        std::weak_ptr<const platform::TiledImage> tiled;
        std::weak_ptr<const CompressedImage> compressed;
    };

    // Under `mutex_`: a form of `source` kept earlier with the same pixels, put in `frame`; false
    // when none. With `code`, `source` compressed, only compressed forms match, told by their
    // code; without, only whole images and pieces.
    bool reuse(std::uint64_t hash, const platform::BitmapData& source, const CompressedImage* code, BitmapFrame& frame);

    // Frames are packed on several threads at once: this guards `kept_`.
    mutable std::mutex mutex_;
    // By the hash of the pixels.
    std::unordered_multimap<std::uint64_t, Kept> kept_;
};

} // namespace engine
