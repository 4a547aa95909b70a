#pragma once

#include "platform/DisplayObject.h"
#include "platform/Revision.h"

#include <cstdint>
#include <string>

struct _PangoContext;
struct _PangoLayout;

#include <vector>

namespace platform {

enum class TextAlign { left, center, right };
// Which edge stays put when the field sizes itself to its text; none keeps the set size.
enum class TextAutoSize { none, left, center, right };

struct TextFormat {
    std::string font { "_sans" };
    double size { 12 }; // pixels
    std::uint32_t color { 0x000000 };
    bool bold { false };
    TextAlign align { TextAlign::left };
    double leading { 0 }; // extra pixels between lines, may be negative
};

// A box of text drawn with Pango. The box has a 2-pixel gutter on every side; its bounds are
// the box. Text cannot be selected; presses on the field target it.
//
// Pango's fonts are each thread's own, so a field may be laid out and drawn on any thread, one
// thread at a time (as every display object): on a thread other than the one it was laid out on,
// it is laid out again with that thread's fonts, to the same measures. What it made on a thread
// is freed with the field.
class TextField : public DisplayObject {
public:
    TextField();
    ~TextField() override;

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string text);
    [[nodiscard]] const TextFormat& defaultTextFormat() const { return format_; }
    // Applies to the whole text.
    void setDefaultTextFormat(TextFormat format);
    [[nodiscard]] bool multiline() const { return multiline_; }
    void setMultiline(bool multiline);
    [[nodiscard]] bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    [[nodiscard]] TextAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextAutoSize autoSize);
    [[nodiscard]] bool background() const { return background_; }
    void setBackground(bool drawn)
    {
        background_ = drawn;
        revision_ = nextRevision();
    }
    [[nodiscard]] std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb)
    {
        backgroundColor_ = rgb;
        revision_ = nextRevision();
    }
    [[nodiscard]] bool selectable() const { return false; }
    void setSelectable(bool) { }

    // The box, before the object's scale.
    void setWidth(double width) override;
    void setHeight(double height) override;
    // The laid-out text, without the gutter.
    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;

protected:
    [[nodiscard]] Rect contentBounds() const override;
    void paintContent(Painter& painter) const override;
    // The text is clipped to the box.
    [[nodiscard]] std::optional<Rect> paintedArea(const Matrix& toDevice) const override
    {
        return toDevice.mapRect(contentBounds());
    }
    [[nodiscard]] bool hitsContent(double x, double y) const override { return contentBounds().contains(x, y); }
    [[nodiscard]] bool isInteractive() const override { return true; }
    void prepare() const override { layout(); }
    [[nodiscard]] ContentRevision contentRevision() const override { return { revision_, 0 }; }

private:
    void invalidate()
    {
        dirty_ = true;
        revision_ = nextRevision();
    }
    void layout() const;
    // Makes the Pango context and layout of the calling thread's fonts the current ones.
    void useThreadFonts() const;

    std::string text_;
    TextFormat format_;
    bool multiline_ { false };
    bool wordWrap_ { false };
    TextAutoSize autoSize_ { TextAutoSize::none };
    bool background_ { false };
    std::uint32_t backgroundColor_ { 0xFFFFFF };
    mutable double boxWidth_ { 100 };
    mutable double boxHeight_ { 100 };
    mutable double textWidth_ { 0 };
    mutable double textHeight_ { 0 };
    mutable bool dirty_ { true };
    std::uint64_t revision_ { nextRevision() };
    mutable bool fontChecked_ { false };
    mutable _PangoContext* context_ { nullptr };
    mutable _PangoLayout* layout_ { nullptr };
    // Those of the threads the field was laid out on before, freed with it.
    struct Laid {
        _PangoContext* context;
        _PangoLayout* layout;
    };
    mutable std::vector<Laid> earlier_;
};

} // namespace platform
