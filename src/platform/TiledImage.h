#pragma once

#include "platform/BitmapData.h"

#include <cstdint>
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

    // As BitmapData::getPixel32: 0 outside every piece.
    [[nodiscard]] std::uint32_t getPixel32(int x, int y) const
    {
        for (const Piece& piece : pieces) {
            if (x >= piece.x && y >= piece.y && x < piece.x + piece.image->width()
                && y < piece.y + piece.image->height())
                return piece.image->getPixel32(x - piece.x, y - piece.y);
        }
        return 0;
    }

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
