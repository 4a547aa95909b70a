#pragma once

#include "platform/BitmapData.h"

#include <memory>
#include <vector>

namespace platform {

// A mostly transparent picture of `width` x `height` pixels kept as its non-empty pieces, each
// at whole-pixel coordinates inside it; everything outside the pieces is transparent. Drawn on
// whole pixels it gives exactly the pixels of the full picture. The pieces are never changed.
struct TiledImage {
    struct Piece {
        int x { 0 };
        int y { 0 };
        std::shared_ptr<BitmapData> image;
    };

    int width { 0 };
    int height { 0 };
    std::vector<Piece> pieces;

    [[nodiscard]] std::size_t byteSize() const
    {
        std::size_t bytes = 0;
        for (const Piece& piece : pieces)
            bytes
                += static_cast<std::size_t>(piece.image->width()) * static_cast<std::size_t>(piece.image->height()) * 4;
        return bytes;
    }
};

} // namespace platform
