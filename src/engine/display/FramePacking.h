#pragma once

#include "engine/display/BitmapFrames.h"

#include <cstddef>
#include <memory>

namespace engine {

// Keeps pre-rendered frames in less memory without changing a drawn pixel: a mostly transparent
// image becomes its non-empty pieces, and an image equal in pixels to one packed before (in this
// sequence or any other still alive) is shared rather than kept twice. Sequences may be packed
// on several threads at once.
class FramePacking {
public:
    FramePacking() = delete;

    // Band height and the widest transparent gap a piece bridges, in pixels.
    static constexpr int BAND = 32;
    static constexpr int GAP = 16;
    // A frame is kept tiled only when its pieces take at most this share of the whole image.
    static constexpr double MAX_SHARE = 0.75;

    static void pack(BitmapFrames& frames);
    // Packs one frame's image, shared with any equal image packed before. Pixel-equal images
    // packed this way are the same image, so equal frames can be told by their pointers.
    static void packFrame(BitmapFrame& frame);

    // What the packed images of every sequence alive take, shared images counted once.
    [[nodiscard]] static std::size_t liveBytes();
    // Forgets every image kept for sharing (for tests); frames already packed keep theirs.
    static void reset();
};

} // namespace engine
