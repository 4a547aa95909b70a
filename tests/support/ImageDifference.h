#pragma once

#include "platform/BitmapData.h"
#include "platform/Rect.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace zorvath_test_support {

// The largest difference of one channel (alpha included, premultiplied) between `a` over `area`
// (whole pixels) and `b` there, moved `offset` pixels right and down.
inline int largestChannelDifference(
    const platform::BitmapData& a, const platform::BitmapData& b, const platform::Rect& area, int offset = 0)
{
    int largest = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x) {
            const std::uint32_t p = a.getPixel32(x, y);
            const std::uint32_t q = b.getPixel32(x + offset, y + offset);
            for (int shift = 0; shift < 32; shift += 8) {
                largest = std::max(
                    largest, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
            }
        }
    }
    return largest;
}

inline int largestChannelDifference(const platform::BitmapData& a, const platform::BitmapData& b)
{
    return largestChannelDifference(a, b, a.rect());
}

// How many pixels of `a` over `area` (whole pixels) differ from `b` there in any channel.
inline int differingPixels(const platform::BitmapData& a, const platform::BitmapData& b, const platform::Rect& area)
{
    int pixels = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x)
            pixels += a.getPixel32(x, y) != b.getPixel32(x, y) ? 1 : 0;
    }
    return pixels;
}

// The same over the whole of `a`; the images are of one size.
inline int differingPixels(const platform::BitmapData& a, const platform::BitmapData& b)
{
    return differingPixels(a, b, a.rect());
}

// An opaque image of pixels in colours from a fixed sequence: every edge drawn over it shows.
inline std::shared_ptr<platform::BitmapData> noiseImage(int width, int height, std::uint32_t seed)
{
    auto image = std::make_shared<platform::BitmapData>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525 + 1013904223;
            image->setPixel32(x, y, 0xFF000000 | (seed >> 8));
        }
    }
    return image;
}

} // namespace zorvath_test_support
