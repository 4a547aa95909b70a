#include "platform/TextField.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Error.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

#include <glib.h>

#include <string>
#include <utility>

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
    EXPECT_EQ(image.getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_EQ(image.getPixel32(70, 45), 0u);
    int white = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x)
            white += image.getPixel32(x, y) == 0xFFFFFFFFu;
    }
    EXPECT_GT(white, 50);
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
    EXPECT_LT(field.textHeight(), 32767 + 4 * 12);

    TextField wide;
    wide.setDefaultTextFormat(white(12));
    wide.setMultiline(true);
    wide.setWordWrap(true);
    wide.setWidth(1e12);
    wide.setText("several words that all fit on one line of this field");
    EXPECT_LT(wide.textHeight(), 2 * 12) << "one line";
    EXPECT_EQ(wide.width(), 1e12);
}

TEST(TextField, BytesThatAreNotUtf8ShowAsReplacementCharacters)
{
    int warnings = 0;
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
