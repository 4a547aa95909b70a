#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

// Four multipliers and four offsets: each channel of the art becomes
// channel × multiplier + offset, limited to 0..255 when it is drawn.
struct ColorTransform {
    double redMultiplier { 1 };
    double greenMultiplier { 1 };
    double blueMultiplier { 1 };
    double alphaMultiplier { 1 };
    double redOffset { 0 };
    double greenOffset { 0 };
    double blueOffset { 0 };
    double alphaOffset { 0 };

    // A solid tint: the art takes the one colour 0xRRGGBB and keeps its own transparency.
    [[nodiscard]] static constexpr ColorTransform solid(std::uint32_t rgb)
    {
        return ColorTransform { 0, 0, 0, 1, static_cast<double>((rgb >> 16) & 0xFF),
            static_cast<double>((rgb >> 8) & 0xFF), static_cast<double>(rgb & 0xFF), 0 };
    }

    // This transform applied after `inner` (a child's transform combined with its parent's).
    [[nodiscard]] constexpr ColorTransform concat(const ColorTransform& inner) const
    {
        return ColorTransform {
            inner.redMultiplier * redMultiplier,
            inner.greenMultiplier * greenMultiplier,
            inner.blueMultiplier * blueMultiplier,
            inner.alphaMultiplier * alphaMultiplier,
            inner.redOffset * redMultiplier + redOffset,
            inner.greenOffset * greenMultiplier + greenOffset,
            inner.blueOffset * blueMultiplier + blueOffset,
            inner.alphaOffset * alphaMultiplier + alphaOffset,
        };
    }

    // A channel value as drawn: limited to 0..255.
    [[nodiscard]] static constexpr double clampChannel(double value) { return std::clamp(value, 0.0, 255.0); }

    // A 0xAARRGGBB colour (not premultiplied) as this transform draws it.
    [[nodiscard]] constexpr std::uint32_t transformArgb(std::uint32_t argb) const
    {
        auto channel = [argb](int shift) { return static_cast<double>((argb >> shift) & 0xFF); };
        auto out
            = [](double value, int shift) { return static_cast<std::uint32_t>(clampChannel(value) + 0.5) << shift; };
        return out(channel(24) * alphaMultiplier + alphaOffset, 24) | out(channel(16) * redMultiplier + redOffset, 16)
            | out(channel(8) * greenMultiplier + greenOffset, 8) | out(channel(0) * blueMultiplier + blueOffset, 0);
    }

    [[nodiscard]] constexpr bool isIdentity() const
    {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1
            && redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }

    friend constexpr bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace platform
