#include "platform/TextField.h"

#include "platform/Fonts.h"
#include "platform/Graphics.h"
#include "platform/Painter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

namespace {

constexpr double GUTTER = 2;
// No image is taller, so a larger gap between lines could never show.
constexpr double MAX_LEADING = 32767;
constexpr double MAX_PANGO_PIXELS = static_cast<double>(INT_MAX / PANGO_SCALE);

// Pixels in Pango units, held within ±`limit` pixels; not a number counts as 0.
int pangoUnits(double pixels, double limit = MAX_PANGO_PIXELS)
{
    return std::isnan(pixels) ? 0 : static_cast<int>(std::clamp(pixels, -limit, limit) * PANGO_SCALE);
}

// A context on the calling thread's own font map (Pango's default map is the thread's).
PangoContext* threadContext()
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Unhinted metrics and glyphs placed on fractions of a pixel: the layout measures and spaces
    // its letters the same at every scale it is later drawn at. Positions rounded to whole pixels
    // of the layout would be scaled up with it into uneven gaps.
    pango_context_set_round_glyph_positions(context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    return context;
}

} // namespace

TextField::TextField()
{
    context_ = threadContext();
    layout_ = pango_layout_new(context_);
}

TextField::~TextField()
{
    for (const Laid& laid : earlier_) {
        g_object_unref(laid.layout);
        g_object_unref(laid.context);
    }
    g_object_unref(layout_);
    g_object_unref(context_);
}

void TextField::useThreadFonts() const
{
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    if (pango_context_get_font_map(context_) == fonts)
        return;
    // Kept until the field goes: the thread that laid these out may still hold its fonts.
    earlier_.push_back({ context_, layout_ });
    context_ = nullptr;
    layout_ = nullptr;
    for (auto laid = earlier_.begin(); laid != earlier_.end(); ++laid) {
        if (pango_context_get_font_map(laid->context) == fonts) {
            context_ = laid->context;
            layout_ = laid->layout;
            earlier_.erase(laid);
            break;
        }
    }
    if (context_ == nullptr) {
        context_ = threadContext();
        layout_ = pango_layout_new(context_);
    }
    dirty_ = true;
}

void TextField::setText(std::string text)
{
    text_ = std::move(text);
    invalidate();
}

void TextField::setDefaultTextFormat(TextFormat format)
{
    format_ = std::move(format);
    fontChecked_ = false;
    invalidate();
}

void TextField::setMultiline(bool multiline)
{
    multiline_ = multiline;
    invalidate();
}

void TextField::setWordWrap(bool wrap)
{
    wordWrap_ = wrap;
    invalidate();
}

void TextField::setAutoSize(TextAutoSize autoSize)
{
    autoSize_ = autoSize;
    invalidate();
}

void TextField::setWidth(double width)
{
    layout();
    boxWidth_ = std::max(0.0, width);
    invalidate();
}

void TextField::setHeight(double height)
{
    layout();
    boxHeight_ = std::max(0.0, height);
    invalidate();
}

double TextField::textWidth() const
{
    layout();
    return textWidth_;
}

double TextField::textHeight() const
{
    layout();
    return textHeight_;
}

Rect TextField::contentBounds() const
{
    layout();
    return Rect { 0, 0, boxWidth_, boxHeight_ };
}

void TextField::layout() const
{
    useThreadFonts();
    if (!dirty_)
        return;
    if (!fontChecked_) {
        requireFont(format_.font);
        fontChecked_ = true;
    }
    dirty_ = false;

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, fontFamilyFor(format_.font).c_str());
    pango_font_description_set_absolute_size(font, format_.size * PANGO_SCALE);
    pango_font_description_set_weight(font, format_.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout_, font);
    pango_font_description_free(font);

    // Pango warns about and garbles text that is not UTF-8: each bad byte shows as U+FFFD instead.
    gchar* valid = g_utf8_make_valid(text_.data(), static_cast<gssize>(text_.size()));
    pango_layout_set_text(layout_, valid, -1);
    g_free(valid);
    pango_layout_set_single_paragraph_mode(layout_, !multiline_);
    pango_layout_set_spacing(layout_, pangoUnits(format_.leading, MAX_LEADING));
    pango_layout_set_alignment(layout_,
        format_.align == TextAlign::center      ? PANGO_ALIGN_CENTER
            : format_.align == TextAlign::right ? PANGO_ALIGN_RIGHT
                                                : PANGO_ALIGN_LEFT);
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD);

    const double inner = std::max(0.0, boxWidth_ - 2 * GUTTER);
    int w = 0;
    int h = 0;
    if (wordWrap_ && multiline_) {
        pango_layout_set_width(layout_, pangoUnits(inner));
    } else {
        // Unwrapped: measure the natural width, then align within whichever is wider.
        pango_layout_set_width(layout_, -1);
        pango_layout_get_size(layout_, &w, &h);
        const double natural = static_cast<double>(w) / PANGO_SCALE;
        pango_layout_set_width(layout_, pangoUnits(std::max(inner, natural)));
    }
    pango_layout_get_size(layout_, &w, &h);
    int widest = 0;
    for (GSList* line = pango_layout_get_lines_readonly(layout_); line != nullptr; line = line->next) {
        PangoRectangle r {};
        pango_layout_line_get_extents(static_cast<PangoLayoutLine*>(line->data), nullptr, &r);
        widest = std::max(widest, r.width);
    }
    textWidth_ = text_.empty() ? 0 : static_cast<double>(widest) / PANGO_SCALE;
    textHeight_ = text_.empty() ? 0 : static_cast<double>(h) / PANGO_SCALE;

    if (autoSize_ != TextAutoSize::none) {
        const double newHeight = textHeight_ + 2 * GUTTER;
        if (!(wordWrap_ && multiline_)) {
            const double newWidth = textWidth_ + 2 * GUTTER;
            auto* self = const_cast<TextField*>(this);
            if (autoSize_ == TextAutoSize::center)
                self->setX(x() + (boxWidth_ - newWidth) / 2);
            else if (autoSize_ == TextAutoSize::right)
                self->setX(x() + boxWidth_ - newWidth);
            boxWidth_ = newWidth;
            pango_layout_set_width(layout_, pangoUnits(textWidth_) + 1);
        }
        boxHeight_ = newHeight;
    }
}

void TextField::paintContent(Painter& painter) const
{
    layout();
    cairo_t* cr = painter.cairo();
    cairo_save(cr);
    painter.useObjectMatrix();
    cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
    if (background_) {
        painter.setSource(Paint::solid(backgroundColor_));
        cairo_fill_preserve(cr);
    }
    cairo_clip(cr);
    if (!text_.empty()) {
        painter.setSource(Paint::solid(format_.color));
        cairo_move_to(cr, GUTTER, GUTTER);
        pango_cairo_show_layout(cr, layout_);
    }
    cairo_restore(cr);
}

} // namespace platform
