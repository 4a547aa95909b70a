/*
 * Paints one complete frame of the overlay into an image kept between calls: background, then the
 * texts, then the controls on top. What to show is read from the overlay at each call, and the
 * controls are placed by VideoOverlay::rectOf(), the same geometry that decides which control a
 * pointer hits. The helpers share one cairo context and its current path, so each must start from
 * a clean path or leave one behind.
 */
#include "platform/VideoOverlayPainter.h"

#include "platform/VideoOverlay.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {

struct Rgb {
    double r;
    double g;
    double b;
};

constexpr Rgb WATCH_COLOUR { 0.18, 0.62, 0.31 };
constexpr Rgb LATE_COLOUR { 0.79, 0.54, 0.11 };
constexpr Rgb FAIL_COLOUR { 0.72, 0.2, 0.2 };

// Only builds the path; the caller fills it. The arcs run clockwise from the top right corner, and
// cairo joins each arc to the one before with a straight line, which makes the sides.
void roundedRect(cairo_t* cr, const VideoOverlay::Rect& rect, double radius)
{
    const double right = rect.x + rect.width;
    const double bottom = rect.y + rect.height;
    // Drops the current point, so no line is drawn from earlier work to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, right - radius, rect.y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, right - radius, bottom - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, rect.x + radius, bottom - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, rect.x + radius, rect.y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Centred on (x, y), shrunk to fit `maxWidth`.
void centredText(cairo_t* cr, const std::string& text, double x, double y, double size, double maxWidth)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // Text width grows about in step with font size: 300 wide at size 36 with 240 allowed gives
    // size 28.8. The second test keeps the division away from zero.
    if (extents.width > maxWidth && extents.width > 0) {
        cairo_set_font_size(cr, size * maxWidth / extents.width);
        // Measured again because the placing below needs the extents of the smaller text.
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    // cairo places text by its baseline origin, not by its inked box, so the bearings are taken
    // off. With x 200, width 100 and a bearing of 2 the origin is 148 and the ink spans 150 to
    // 250.
    cairo_move_to(cr, x - extents.width / 2 - extents.x_bearing, y - extents.height / 2 - extents.y_bearing);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

void paintBackground(cairo_t* cr, double width, double height, double unit)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.04, 0.06, 0.19);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.19, 0.06, 0.25);
    // The context takes its own reference to the pattern, so ours can be released once painting is
    // done.
    cairo_set_source(cr, sky);
    // Opaque and over the whole surface, so nothing of the previous frame in the kept image shows
    // through.
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // The "picture": a lit panel in the middle.
    const VideoOverlay::Rect panel { unit, 1.6 * unit, width - 2 * unit, height - 3.9 * unit };
    // The radius is half the panel's width; parts of a tall panel beyond it keep the outer colour,
    // as cairo extends gradients by their end colours.
    cairo_pattern_t* glow = cairo_pattern_create_radial(
        width / 2, panel.y + panel.height / 2, 0, width / 2, panel.y + panel.height / 2, panel.width / 2);
    cairo_pattern_add_color_stop_rgb(glow, 0, 0.2, 0.32, 0.62);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.06, 0.08, 0.22);
    roundedRect(cr, panel, 0.3 * unit);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

void paintButton(cairo_t* cr, const VideoOverlay::Rect& rect, Rgb colour, const std::string& label, double unit)
{
    roundedRect(cr, rect, 0.15 * unit);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The label may take 80% of the button's width and shrinks beyond that.
    centredText(cr, label, rect.x + rect.width / 2, rect.y + rect.height / 2, 0.32 * unit, rect.width * 0.8);
}

void paintClose(cairo_t* cr, const VideoOverlay::Rect& rect)
{
    const double cx = rect.x + rect.width / 2;
    const double cy = rect.y + rect.height / 2;
    const double radius = rect.width / 2;
    // Text leaves a current point behind; an arc would start with a line from it.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.08);
    // Keeps the circle's path so that the stroke below can outline it.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, radius * 0.12);
    cairo_stroke(cr);
    const double arm = radius * 0.42;
    cairo_set_line_width(cr, radius * 0.16);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - arm, cy - arm);
    cairo_line_to(cr, cx + arm, cy + arm);
    cairo_move_to(cr, cx + arm, cy - arm);
    cairo_line_to(cr, cx - arm, cy + arm);
    cairo_stroke(cr);
}

Rgb colourOf(VideoOverlay::Control control)
{
    switch (control) {
    case VideoOverlay::Control::watchToEnd:
        return WATCH_COLOUR;
    case VideoOverlay::Control::closeRewardLate:
        return LATE_COLOUR;
    // Serves the fail button; paint() draws the close control itself and does not ask for its
    // colour.
    default:
        return FAIL_COLOUR;
    }
}

} // namespace

// The returned reference lasts until a call with another size replaces the image or the painter is
// destroyed.
const BitmapData& VideoOverlayPainter::paint(const VideoOverlay& overlay, int width, int height)
{
    // A window can report a size of zero; at least one pixel keeps the image valid and the unit
    // above zero.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!image_ || image_->width() != width || image_->height() != height)
        image_ = std::make_unique<BitmapData>(width, height, 0xFF000000);
    const double w = width;
    const double h = height;
    // Must stay the same unit as in rectOf(), or texts and corners would no longer scale with the
    // buttons.
    const double unit = std::min(w, h) / 10;

    cairo_t* cr = cairo_create(image_->cairoSurface());
    paintBackground(cr, w, h, unit);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The centre of the panel drawn by paintBackground(): at 800 by 600 it starts at 96 and is 366
    // high, so this is 279. The two share the figures 1.6 and 3.9 and must change together.
    const double middle = 1.6 * unit + (h - 3.9 * unit) / 2;
    if (overlay.kind() == VideoOverlay::Kind::rewardedVideo) {
        centredText(cr, "Rewarded video", w / 2, middle - 0.5 * unit, 0.6 * unit, w - 3 * unit);
        const std::string countdown
            = overlay.failed() ? "Playback failed" : "Reward in " + std::to_string(overlay.secondsLeft()) + " s";
        centredText(cr, countdown, w / 2, middle + 0.5 * unit, 0.45 * unit, w - 3 * unit);
    } else {
        centredText(cr, "Full-screen advert", w / 2, middle, 0.6 * unit, w - 3 * unit);
    }
    for (const VideoOverlay::Control control : overlay.controls()) {
        const VideoOverlay::Rect rect = VideoOverlay::rectOf(control, w, h);
        if (control == VideoOverlay::Control::close)
            paintClose(cr, rect);
        else
            paintButton(cr, rect, colourOf(control), VideoOverlay::labelOf(control), unit);
    }
    cairo_destroy(cr);
    // The same image object is returned frame after frame, so a new picture in it has to be
    // announced; Window copies only the reported changes when it is shown an image again.
    image_->markChanged();
    return *image_;
}

} // namespace platform
