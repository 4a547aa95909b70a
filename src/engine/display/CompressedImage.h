#pragma once

#include "platform/TiledImage.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// A picture kept losslessly compressed, piece by piece, in a fraction of its pixels' memory. It is
// shown through its pieces decoded again: exactly the pixels and pieces it was made from. The
// decoded pieces are made when first asked for and shared while anything holds them, then freed.
class CompressedImage {
public:
    explicit CompressedImage(const platform::TiledImage& image);
    CompressedImage(const CompressedImage&) = delete;
    CompressedImage& operator=(const CompressedImage&) = delete;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // The picture decoded; the same object as long as one is held. Any thread.
    [[nodiscard]] std::shared_ptr<const platform::TiledImage> tiles() const;
    // What the compressed pieces take.
    [[nodiscard]] std::size_t byteSize() const;
    // Same size, pieces and code: the coding is lossless and always the same for the same pieces,
    // so the same pixels without decoding either.
    [[nodiscard]] bool sameCode(const CompressedImage& other) const;

private:
    struct Piece {
        int x;
        int y;
        int width;
        int height;
        // Where its code starts in `code_`.
        std::size_t start;

        bool operator==(const Piece&) const = default;
    };

    int width_;
    int height_;
    std::vector<Piece> pieces_;
    std::vector<std::uint8_t> code_;
    mutable std::mutex mutex_;
    mutable std::weak_ptr<const platform::TiledImage> decoded_;
};

} // namespace engine
