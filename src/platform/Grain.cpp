#include "platform/Grain.h"

#include "platform/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

constexpr int TILE = 64;

// A tile of white and black pixels at a low alpha, spread without pattern (a fixed hash), so the
// same picture always gets the same grain.
cairo_surface_t* grainTile(double strength)
{
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, TILE, TILE);
    cairo_surface_flush(tile);
    auto* pixels = cairo_image_surface_get_data(tile);
    const int stride = cairo_image_surface_get_stride(tile);
    for (int y = 0; y < TILE; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * stride);
        for (int x = 0; x < TILE; ++x) {
            std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093U ^ static_cast<std::uint32_t>(y) * 19349663U;
            h ^= h >> 13;
            h *= 0x5BD1E995U;
            h ^= h >> 15;
            // Over a channel c, white at alpha a gives c + a (255 - c) and black c - a c: dark
            // colours rise by up to about `strength` and fall by a share of it.
            const double amount = strength * static_cast<double>(h & 0xFF) / 255.0;
            const auto alpha = static_cast<std::uint32_t>(std::clamp(std::lround(amount), 0L, 255L));
            const bool light = (h >> 8) & 1U;
            // Premultiplied: white at alpha a stores a in every channel.
            row[x] = (alpha << 24) | (light ? (alpha << 16) | (alpha << 8) | alpha : 0U);
        }
    }
    cairo_surface_mark_dirty(tile);
    return tile;
}

} // namespace

Grain::Grain(const Rect& area, double strength)
    : area_(area)
    , tile_(grainTile(std::clamp(strength, 0.0, 255.0)), &cairo_surface_destroy)
{
    setMouseEnabled(false);
}

void Grain::paintContent(Painter& painter) const
{
    cairo_t* cr = painter.cairo();
    cairo_save(cr);
    painter.useObjectMatrix();
    cairo_rectangle(cr, area_.x, area_.y, area_.width, area_.height);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, tile_.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, std::clamp(painter.colorTransform().alphaMultiplier, 0.0, 1.0));
    cairo_restore(cr);
}

} // namespace platform
