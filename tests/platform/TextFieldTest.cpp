/*
 * Checks text fields by their measures and by the pixels they draw: font lookup, automatic sizing,
 * wrapping, extreme values, malformed text and letter spacing. Most tests set a format and text on
 * a field, then read its size or draw it into a bitmap. Expected values are mostly relations
 * between two layouts, since exact sizes depend on the font. Two helpers carry the larger tests:
 * one builds a group of fields to draw on two threads, the other finds where letters start in a
 * rendered line.
 */
#include "platform/TextField.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Error.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace platform;

namespace {

TextFormat white(double size)
{
    TextFormat format;
    format.size = size;
    format.color = 0xFFFFFF;
    return format;
}

} // namespace

TEST(TextField, SansIsDejaVuAndAMissingFontIsAClearError)
{
    EXPECT_EQ(fontFamilyFor("_sans"), "DejaVu Sans");
    EXPECT_NO_THROW(requireFont("_sans"));
    try {
        requireFont("No Such Family Zq");
        FAIL() << "expected an error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("No Such Family Zq"), std::string::npos);
    }
    TextField field;
    TextFormat format = white(10);
    format.font = "No Such Family Zq";
    // The setters must accept the unknown family, as they stand outside the expectation; the error
    // is due when getBounds() needs a layout.
    field.setDefaultTextFormat(format);
    field.setText("x");
    EXPECT_THROW((void)field.getBounds(), Error);
}

TEST(TextField, AutoSizeFollowsTheTextFromTheLeft)
{
    TextField field;
    field.setDefaultTextFormat(white(20));
    field.setMultiline(true);
    field.setAutoSize(TextAutoSize::left);
    field.setX(30);
    field.setText("FPS: 0 / 0");
    const Rect one = field.getBounds();
    EXPECT_GT(one.width, 60);
    EXPECT_GT(one.height, 20);
    EXPECT_EQ(field.width(), field.textWidth() + 4);

    field.setText("FPS: 0 / 0\nMEMORY: 00.000\nMAX MEM: 00.000");
    // The factor is below 3 because any margin around the text counts once, not per line. With
    // lines of 24 and a margin of 4, one line would take 28 and three would take 76, about 2.7
    // times as much.
    EXPECT_GT(field.height(), 2.5 * one.height);
    EXPECT_GT(field.width(), one.width);
    EXPECT_EQ(field.x(), 30) << "the left edge stays";

    TextFormat spaced = white(20);
    spaced.leading = -1;
    field.setDefaultTextFormat(spaced);
    EXPECT_LT(field.textHeight(), field.height());
}

TEST(TextField, WordWrapKeepsTheWidth)
{
    TextField field;
    field.setDefaultTextFormat(white(12));
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setAutoSize(TextAutoSize::left);
    field.setWidth(80);
    field.setText("several words that cannot fit on one line of this field");
    EXPECT_EQ(field.width(), 80);
    // A single line of 12-pixel text is far less than 36 high, so passing this shows that the text
    // was broken into several lines.
    EXPECT_GT(field.textHeight(), 3 * 12);
}

TEST(TextField, DrawsItsTextAndBackground)
{
    DisplayObjectContainer root;
    TextField& field = root.make<TextField>();
    root.addChild(field);
    field.setDefaultTextFormat(white(30));
    field.setBackground(true);
    field.setBackgroundColor(0x0000FF);
    field.setWidth(60);
    field.setHeight(40);
    field.setText("MMM");
    BitmapData image(80, 50);
    image.draw(root, Matrix {}, RenderQuality::high);
    // The first point lies in the field's corner, clear of the letters, and shows opaque blue. The
    // second is outside the 60 by 40 field but inside the 80 by 50 image, which must stay
    // transparent there.
    EXPECT_EQ(image.getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_EQ(image.getPixel32(70, 45), 0u);
    // Counts fully white pixels only, so smoothed letter edges mixed with the blue are left out.
    // The local name hides the white() helper from here on.
    int white = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x)
            white += image.getPixel32(x, y) == 0xFFFFFFFFu;
    }
    EXPECT_GT(white, 50);
}

namespace {

// Fields of each kind of layout, measured where they are made.
struct Captions {
    explicit Captions(double size)
    {
        const char* texts[] = { "BEST 1,234", "several words that wrap in a narrow field", "LAST" };
        const TextAutoSize sizes[] = { TextAutoSize::center, TextAutoSize::left, TextAutoSize::right };
        for (int i = 0; i < 3; ++i) {
            TextField& field = root.make<TextField>();
            field.setMultiline(i == 1);
            field.setWordWrap(i == 1);
            field.setWidth(120);
            field.setAutoSize(sizes[i]);
            field.setText(texts[i]);
            field.setY(30 * i);
            root.addChild(field);
        }
        resize(size);
    }

    // New fonts for every field, measured here.
    void resize(double size)
    {
        measures.clear();
        // The cast holds because the constructor adds nothing but TextFields to root. Sizes step
        // by 3 from field to field, so size 8 gives 8, 11 and 14, and the text set earlier has to
        // take up the new format.
        for (int i = 0; i < root.numChildren(); ++i) {
            auto& field = static_cast<TextField&>(*root.getChildAt(i));
            field.setDefaultTextFormat(white(size + 3 * i));
            measures.push_back(field.getBounds());
        }
    }

    [[nodiscard]] std::unique_ptr<BitmapData> drawn() const
    {
        auto image = std::make_unique<BitmapData>(160, 100);
        // The scale and the fractional offset put glyphs between whole pixels, so a small
        // difference in layout or font shows up in the comparison.
        image->draw(root, Matrix { 1.5, 0, 0, 1.5, 3.25, 1.5 }, RenderQuality::high);
        return image;
    }

    DisplayObjectContainer root;
    std::vector<Rect> measures;
};

} // namespace

// Pango's fonts are the thread's own: a field drawn on another thread is laid out again with that
// thread's fonts, to the same measures and pixels, while this thread goes on laying out text of
// its own in fonts of other sizes.
TEST(TextField, AFieldDrawnOnAnotherThreadUsesThatThreadsFontsToTheSamePixels)
{
    constexpr int SIZES = 12;
    std::vector<std::unique_ptr<BitmapData>> expected;
    for (int size = 0; size < SIZES; ++size)
        expected.push_back(Captions(8 + size).drawn());

    // Laid out on this thread at size 8. The other thread draws it first without a resize, so a
    // layout made here is met there; later rounds resize and measure on that thread. Until join()
    // this thread must not touch captions.
    Captions captions(8);
    // Both result vectors have their full size before the thread starts, so it fills existing
    // elements and never reallocates them.
    std::vector<std::unique_ptr<BitmapData>> there(SIZES);
    std::vector<std::vector<Rect>> measuredThere(SIZES);
    std::thread away([&] {
        for (int size = 0; size < SIZES; ++size) {
            if (size > 0)
                captions.resize(8 + size);
            there[size] = captions.drawn();
            measuredThere[size] = captions.measures;
        }
    });
    // Uses sizes 30 to 59 while the other thread uses 8 to 25, counting the step between fields,
    // so the two threads never ask for the same size at once.
    for (int size = 0; size < 2 * SIZES; ++size) {
        const Captions own(30 + size);
        EXPECT_NE(own.drawn(), nullptr);
    }
    away.join();

    for (int size = 0; size < SIZES; ++size) {
        ASSERT_NE(there[size], nullptr);
        EXPECT_TRUE(there[size]->equals(*expected[size])) << "size " << 8 + size;
        const Captions measuredHere(8 + size);
        ASSERT_EQ(measuredThere[size].size(), measuredHere.measures.size());
        for (std::size_t i = 0; i < measuredHere.measures.size(); ++i) {
            EXPECT_EQ(measuredThere[size][i].width, measuredHere.measures[i].width) << i;
            EXPECT_EQ(measuredThere[size][i].height, measuredHere.measures[i].height) << i;
        }
    }
    // The fields were last laid out on the other thread at size 8 + 11 = 19, which is the size of
    // the last expected image.
    EXPECT_TRUE(captions.drawn()->equals(*expected.back())) << "back on this thread";
}

TEST(TextField, LeadingAndWrapWidthBeyondReachAreHeld)
{
    TextField field;
    TextFormat format = white(12);
    format.leading = 1e300;
    field.setDefaultTextFormat(format);
    field.setMultiline(true);
    field.setText("one\ntwo");
    // The gap is held at the tallest image there can be.
    EXPECT_GT(field.textHeight(), 32767);
    // Two lines have one gap between them, so the height is that gap plus two lines, for which 48
    // pixels leave ample room.
    EXPECT_LT(field.textHeight(), 32767 + 4 * 12);

    TextField wide;
    wide.setDefaultTextFormat(white(12));
    wide.setMultiline(true);
    wide.setWordWrap(true);
    wide.setWidth(1e12);
    wide.setText("several words that all fit on one line of this field");
    EXPECT_LT(wide.textHeight(), 2 * 12) << "one line";
    // The limit applies to the layout; the field still reports the width it was given.
    EXPECT_EQ(wide.width(), 1e12);
}

TEST(TextField, BytesThatAreNotUtf8ShowAsReplacementCharacters)
{
    int warnings = 0;
    // Pango logs a warning when it is handed invalid UTF-8, so a count of zero shows that the text
    // was repaired before reaching it. The handler writes to a local variable and must be removed
    // before the test returns.
    const guint handler = g_log_set_handler(
        "Pango", static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
        [](const gchar*, GLogLevelFlags, const gchar*, gpointer count) { ++*static_cast<int*>(count); }, &warnings);
    auto widthOf = [](const std::string& text) {
        TextField field;
        field.setDefaultTextFormat(white(12));
        field.setText(text);
        return field.textWidth();
    };
    const std::string FFFD = "\xEF\xBF\xBD";
    // The literals are split before "B" because B is a hex digit and would be read as part of the
    // \x escape. The string with a zero byte needs its length of 3, or it would end after "A". The
    // last case encodes the surrogate U+D800, invalid in UTF-8, whose three bytes give three
    // replacements.
    const std::pair<std::string, std::string> cases[] = {
        { "A\xFF"
          "B",
            "A" + FFFD + "B" },
        { "A\xC3"
          "B",
            "A" + FFFD + "B" }, // a lead byte without its continuation
        { std::string("A\0B", 3), "A" + FFFD + "B" },
        { "A\xED\xA0\x80"
          "B",
            "A" + FFFD + FFFD + FFFD + "B" }, // a surrogate: one for each byte
    };
    for (const auto& [bad, replaced] : cases)
        EXPECT_EQ(widthOf(bad), widthOf(replaced)) << replaced;
    g_log_remove_handler("Pango", handler);
    EXPECT_EQ(warnings, 0);
}

namespace {

// The pixel column where each letter's ink starts, drawn at `scale`: the first column in which
// the text up to and including the letter differs from the text before it.
std::vector<int> letterEdges(const std::string& text, double size, double scale)
{
    auto render = [&](const std::string& part) {
        TextField field;
        field.setDefaultTextFormat([&] {
            TextFormat format = white(size);
            format.bold = true;
            return format;
        }());
        field.setAutoSize(TextAutoSize::left);
        field.setText(part);
        // Room grows with the text: 17 letters of size 7 at scale 2 give 238 + 20 = 258 columns
        // and 28 + 10 = 38 rows. The background is opaque black, so the blue channel alone
        // measures the white ink.
        auto image = std::make_unique<BitmapData>(
            static_cast<int>(size * scale * text.size() + 20), static_cast<int>(size * scale * 2 + 10), 0xFF000000);
        image->draw(field, Matrix { scale, 0, 0, scale, 0, 0 }, RenderQuality::high);
        return image;
    };
    std::vector<int> edges;
    auto before = render("");
    for (std::size_t i = 1; i <= text.size(); ++i) {
        auto after = render(text.substr(0, i));
        int first = -1;
        for (int x = 0; x < after->width() && first < 0; ++x) {
            for (int y = 0; y < after->height(); ++y) {
                const int now = static_cast<int>(after->getPixel32(x, y) & 0xFF);
                const int was = static_cast<int>(before->getPixel32(x, y) & 0xFF);
                // A change of 60 or less out of 255 is taken as faint smoothing, not as the start
                // of a letter.
                if (std::abs(now - was) > 60) {
                    first = x;
                    break;
                }
            }
        }
        // A space adds no ink and would record -1, so it is left out; its render still becomes the
        // base for the next letter.
        if (text[i - 1] != ' ')
            edges.push_back(first);
        before = std::move(after);
    }
    return edges;
}

} // namespace

TEST(TextField, LetterSpacingHoldsAtEveryScale)
{
    // Small art texts are drawn scaled up or down: each letter must stand where the same text
    // set sixteen times larger puts it, within the pixel that smoothing blurs.
    const std::string text = "RUNS LEVEL WICKET";
    for (const double size : { 7.0, 7.5, 10.0, 15.0 }) {
        for (const double scale : { 0.5, 0.85, 1.0, 1.3, 2.0, 2.63, 3.0 }) {
            const auto small = letterEdges(text, size, scale);
            // Both renders come out equally large: size 7 at scale 2 and size 112 at scale 0.125
            // both give 14 pixels. Rounding of letter positions in the large layout shrinks
            // sixteenfold when drawn, which makes it the reference.
            const auto exact = letterEdges(text, size * 16, scale / 16);
            ASSERT_EQ(small.size(), exact.size());
            int worst = 0;
            // Positions are taken relative to the first letter, so a shift of the whole line
            // cancels out and only spacing errors that build up along the text count.
            for (std::size_t i = 0; i < small.size(); ++i)
                worst = std::max(worst, std::abs((small[i] - small[0]) - (exact[i] - exact[0])));
            EXPECT_LE(worst, 1) << "size " << size << " at scale " << scale;
        }
    }
}
