/*
 * Checks drawing, copying, scrolling, filling, tinting and change tracking against colours that
 * can be worked out by hand. Colours go in and come out as plain ARGB while the Cairo surface
 * underneath holds them premultiplied by alpha, so a translucent colour may come back a shade off.
 * The scroll and copy tests therefore number their pixels with opaque colours and compare them
 * with a slow reference computed pixel by pixel. The large tint test goes below that interface and
 * writes premultiplied values straight into the surface.
 */
#include "platform/BitmapData.h"
#include "platform/Bitmap.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Shape.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <array>
#include <climits>
#include <cstdint>
#include <limits>
#include <memory>

using namespace platform;

namespace {

// The square is filled from the shape's own origin and moved by its x and y, so drawing it also
// exercises the child's transform.
Shape& square(DisplayObjectContainer& owner, double x, double y, double size, std::uint32_t rgb)
{
    Shape& shape = owner.make<Shape>();
    shape.graphics().fillRect(0, 0, size, size, rgb);
    shape.setX(x);
    shape.setY(y);
    owner.addChild(shape);
    return shape;
}

} // namespace

TEST(BitmapData, PixelsRoundTripUnpremultiplied)
{
    BitmapData image(4, 4);
    image.setPixel32(1, 1, 0x80FF0000);
    const std::uint32_t back = image.getPixel32(1, 1);
    EXPECT_EQ(back >> 24, 0x80u);
    // Red is stored as 255 × 128 / 255 = 128 and scaled up again on reading; the tolerance of 1
    // allows for rounding on the way.
    EXPECT_NEAR(static_cast<int>((back >> 16) & 0xFF), 255, 1);
    // Reading outside the image gives transparent black and is no error.
    EXPECT_EQ(image.getPixel32(-1, 0), 0u);
    EXPECT_EQ(BitmapData(2, 2, 0xFF123456).getPixel32(1, 1), 0xFF123456u);
}

TEST(BitmapData, DrawingAddsOverAndLeavesTheSourcesOwnTransformOut)
{
    DisplayObjectContainer art;
    Shape& red = square(art, 0, 0, 4, 0xFF0000);
    red.setColorTransform(ColorTransform::solid(0x0000FF)); // a child's tint applies
    art.setX(50); // the source's own position does not
    art.setAlpha(0.1); // nor its alpha
    art.setColorTransform(ColorTransform::solid(0x00FF00));

    BitmapData image(10, 10);
    image.draw(art, Matrix {}, RenderQuality::high);
    image.draw(art, Matrix::translation(5, 5), RenderQuality::high);
    // Read after both drawings: the first square covers 0 to 4 and the second 5 to 9, so this
    // pixel shows that draw() does not clear the image.
    EXPECT_EQ(image.getPixel32(1, 1), 0xFF0000FFu);
    EXPECT_EQ(image.getPixel32(6, 6), 0xFF0000FFu) << "the second drawing keeps the first";
    EXPECT_EQ(image.getPixel32(8, 1), 0u);
}

TEST(BitmapData, DrawsImagesThroughAMatrix)
{
    auto source = std::make_shared<BitmapData>(2, 2, 0xFFFF0000);
    BitmapData image(8, 8);
    // Scaled by 2 and then moved by 2, the 2 x 2 source covers 2 to 6 either way, which leaves (0,
    // 0) and (7, 7) untouched.
    image.draw(*source, Matrix { 2, 0, 0, 2, 2, 2 }, RenderQuality::high);
    EXPECT_EQ(image.getPixel32(3, 3), 0xFFFF0000u);
    EXPECT_EQ(image.getPixel32(0, 0), 0u);
    EXPECT_EQ(image.getPixel32(7, 7), 0u);
}

TEST(BitmapData, ComparesPixelByPixel)
{
    BitmapData a(3, 3, 0xFF102030);
    BitmapData b(3, 3, 0xFF102030);
    EXPECT_TRUE(a.equals(b));
    b.setPixel32(2, 2, 0xFF102031);
    EXPECT_FALSE(a.equals(b));
    // Images of different sizes are unequal even where their colours agree.
    EXPECT_FALSE(a.equals(BitmapData(3, 4, 0xFF102030)));
}

TEST(BitmapData, ScrollIsOverlapSafeAndKeepsTheUncoveredStrip)
{
    struct Case {
        int dx;
        int dy;
    };
    // The directions differ because a move in place has to read each pixel before overwriting it,
    // and the order that does so for a shift to the right spoils one to the left.
    for (const Case c : { Case { 1, 0 }, Case { -1, 0 }, Case { 0, 2 }, Case { 0, -2 }, Case { 2, 1 } }) {
        BitmapData image(5, 5);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x)
                image.setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x));
        }
        image.scroll(c.dx, c.dy);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) {
                const int sx = x - c.dx;
                const int sy = y - c.dy;
                const bool moved = sx >= 0 && sx < 5 && sy >= 0 && sy < 5;
                // A pixel whose source lies outside the image keeps its old value. With a shift of
                // (2, 1), pixel (3, 2) takes (1, 1), number 17, while (1, 2) would need column -1
                // and stays 33.
                const std::uint32_t expected
                    = 0xFF000000u | static_cast<std::uint32_t>(moved ? sy * 16 + sx : y * 16 + x);
                ASSERT_EQ(image.getPixel32(x, y), expected) << c.dx << "," << c.dy << " at " << x << "," << y;
            }
        }
    }
}

TEST(BitmapData, CopyPixelsCopiesExactlyWhatLiesInsideBothImages)
{
    auto numbered = [](int size) {
        auto image = std::make_unique<BitmapData>(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x)
                image->setPixel32(x, y, 0xFF000000u | static_cast<std::uint32_t>(y * 16 + x));
        }
        return image;
    };
    struct Case {
        int sourceX, sourceY, width, height, destX, destY;
    };
    // The second case asks for source columns -2 to 1; just 0 and 1 exist, and they land in
    // columns 2 and 3, not at the left edge. The last two lie wholly outside one of the images and
    // have sums that overflow an int if the clipping is done carelessly.
    for (const Case c :
        { Case { 1, 1, 2, 2, 0, 0 }, Case { -2, 0, 4, 3, 0, 0 }, Case { 3, 3, 4, 4, 2, 2 }, Case { 0, 0, 5, 5, -3, 1 },
            Case { INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0 }, Case { 0, 0, 2, 2, INT_MAX, INT_MAX } }) {
        const auto source = numbered(5);
        BitmapData image(4, 4, 0x80FF0000);
        // Read back instead of written as a constant, so that rounding of the translucent colour
        // cannot make an untouched pixel look changed.
        const std::uint32_t untouched = image.getPixel32(0, 0);
        image.copyPixels(*source, c.sourceX, c.sourceY, c.width, c.height, c.destX, c.destY);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Widened before adding, since INT_MIN and INT_MAX would overflow int here in the
                // test's own reference.
                const long long sx = static_cast<long long>(c.sourceX) + x - c.destX;
                const long long sy = static_cast<long long>(c.sourceY) + y - c.destY;
                const bool copied = x >= c.destX && y >= c.destY && static_cast<long long>(x) - c.destX < c.width
                    && static_cast<long long>(y) - c.destY < c.height && sx >= 0 && sx < 5 && sy >= 0 && sy < 5;
                const std::uint32_t expected
                    = copied ? source->getPixel32(static_cast<int>(sx), static_cast<int>(sy)) : untouched;
                ASSERT_EQ(image.getPixel32(x, y), expected)
                    << c.sourceX << "," << c.sourceY << " to " << c.destX << "," << c.destY << " at " << x << "," << y;
            }
        }
    }
    // Premultiplied pixels come across unchanged, and a copy within one image may overlap itself.
    BitmapData translucent(2, 1, 0x40336699);
    BitmapData into(2, 1);
    into.copyPixels(translucent, 0, 0, 2, 1, 0, 0);
    EXPECT_TRUE(into.equals(translucent));
    const auto image = numbered(5);
    const auto before = numbered(5);
    // Rows 0 to 3 move down by one. Copied from the top in place, row 0 would be repeated all the
    // way down, hence the separate image to compare with.
    image->copyPixels(*image, 0, 0, 5, 4, 0, 1);
    for (int y = 1; y < 5; ++y)
        EXPECT_EQ(image->getPixel32(2, y), before->getPixel32(2, y - 1)) << y;
}

TEST(BitmapData, ScrollsBeyondTheImageChangeNothing)
{
    BitmapData image(4, 4, 0xFF112233);
    // A shift of 4 is the smallest that leaves no overlap in a 4 x 4 image, so each pixel keeps
    // its value; INT_MIN is there because it cannot be negated as an int.
    for (const int d : { INT_MIN, INT_MAX, -4, 4 }) {
        image.scroll(d, 0);
        image.scroll(0, d);
    }
    EXPECT_TRUE(image.equals(BitmapData(4, 4, 0xFF112233)));
}

TEST(BitmapData, ColorMatrixScalesAlphaInPlace)
{
    BitmapData image(2, 1, 0xFFFFFFFF);
    image.setPixel32(1, 0, 0x00000000);
    // Four rows of five, for red, green, blue and alpha: each holds the factors of the four input
    // channels and then an offset. Here alpha alone is scaled, by 0.85.
    const std::array<double, 20> fade { 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0.85, 0 };
    image.applyColorMatrix(fade);
    EXPECT_EQ(image.getPixel32(0, 0) >> 24, 217u); // 255 × 0.85 = 216.75
    image.applyColorMatrix(fade);
    // The second pass starts from the stored, rounded value: 217 × 0.85 = 184.45.
    EXPECT_EQ(image.getPixel32(0, 0) >> 24, 184u);
    EXPECT_EQ(image.getPixel32(1, 0), 0u);
}

TEST(BitmapData, FillKeepsToTheImageWhateverTheRectangle)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    struct Case {
        Rect area;
        int filled;
    };
    // Converting a double that an int cannot hold is undefined in C++, so the edges have to be
    // limited to the image first. The second case then fills columns and rows 1 to 3, which is 9
    // pixels, and an edge that is not a number fills nothing.
    const Case cases[] = {
        { { -1e300, -1e300, 2e300, 2e300 }, 16 },
        { { 1, 1, 1e12, 1e12 }, 9 },
        { { -INF, 0, INF, 1 }, 0 }, // the right edge is not a number
        { { 0, 0, INF, 1 }, 4 },
        { { 1e12, 0, 1, 1 }, 0 },
        { { NaN, 0, 4, 4 }, 0 },
        { { 0, 0, 4, NaN }, 0 },
    };
    for (const Case& c : cases) {
        BitmapData image(4, 4);
        image.fillRect(c.area, 0xFFFF0000);
        int filled = 0;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x)
                filled += image.getPixel32(x, y) == 0xFFFF0000u;
        }
        EXPECT_EQ(filled, c.filled) << c.area.x << ", " << c.area.y << ", " << c.area.width << ", " << c.area.height;
    }
}

TEST(BitmapData, ColorMatrixTurnsAChannelThatIsNotANumberToZero)
{
    BitmapData image(1, 1, 0xFF804020);
    std::array<double, 20> m { 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0 };
    m[4] = std::numeric_limits<double>::quiet_NaN(); // red
    m[11] = 1e300; // blue, limited to 255
    image.applyColorMatrix(m);
    // Blue is 64 × 1e300 from the green input, limited to 255; green keeps its 0x40, and red,
    // whose offset is not a number, becomes 0.
    EXPECT_EQ(image.getPixel32(0, 0), 0xFF0040FFu);
}

TEST(Bitmap, ShowsASharedImageTintedAndSnappedToWholePixels)
{
    auto pixels = std::make_shared<BitmapData>(2, 2, 0xFFFFFFFF);
    DisplayObjectContainer root;
    Bitmap& bitmap = root.make<Bitmap>(pixels);
    root.addChild(bitmap);
    // Drawn at 2, the image fills columns 2 and 3 exactly; at 2.4 it would bleed into column 4.
    bitmap.setX(2.4);
    bitmap.setColorTransform(ColorTransform { 1, 0, 0, 1, 0, 0, 0, 0 });
    EXPECT_EQ(bitmap.getBounds(), (Rect { 0, 0, 2, 2 }));

    BitmapData image(6, 2);
    image.draw(root, Matrix {}, RenderQuality::medium);
    EXPECT_EQ(image.getPixel32(1, 0), 0u);
    EXPECT_EQ(image.getPixel32(2, 0), 0xFFFF0000u);
    EXPECT_EQ(image.getPixel32(3, 1), 0xFFFF0000u);
    EXPECT_EQ(image.getPixel32(4, 0), 0u);

    // A canvas changed in place shows the change.
    pixels->fillRect(pixels->rect(), 0xFF00FF00);
    // Under the red tint the green canvas would come out black, as its green is multiplied by 0.
    bitmap.setColorTransform(ColorTransform {});
    image.draw(root, Matrix {}, RenderQuality::medium);
    EXPECT_EQ(image.getPixel32(2, 0), 0xFF00FF00u);
    bitmap.setBitmapData(nullptr);
    EXPECT_EQ(bitmap.getBounds(), (Rect {}));
}

// A large image is tinted through tables made once for the transform; each pixel comes out as
// the same pixel of a small image, tinted pixel by pixel, does: any alpha and channel, and
// transforms that scale, offset or clamp them.
TEST(BitmapData, ALargeImageIsTintedAsASmallOnePixelByPixel)
{
    constexpr int SMALL = 64;
    constexpr int TILES = 6;
    auto pixelsOf = [](cairo_surface_t* surface, int x, int y) {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x];
    };
    // Stores a raw premultiplied value, past any conversion in setPixel32. Cairo wants a flush
    // before its memory is touched directly, and the stride counts bytes, so the row is found on
    // the char pointer before the cast.
    auto write = [](BitmapData& image, int x, int y, std::uint32_t premultiplied) {
        cairo_surface_t* surface = image.cairoSurface();
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x] = premultiplied;
    };
    BitmapData small(SMALL, SMALL);
    BitmapData large(SMALL * TILES, SMALL * TILES);
    // A fixed seed gives the same pixels on each run; the unsigned arithmetic wraps by definition.
    std::uint32_t seed = 99;
    for (int y = 0; y < SMALL; ++y) {
        for (int x = 0; x < SMALL; ++x) {
            seed = seed * 1664525 + 1013904223;
            // Row 0 is fully transparent and row 1 opaque, so both extremes of alpha are sure to
            // occur; the last check of the test reads its pixel from row 1.
            const std::uint32_t a = (y == 0 ? 0 : y == 1 ? 255 : seed >> 24);
            // A premultiplied channel may not exceed its alpha, and the remainder sees to that:
            // with alpha 100, a byte of 230 becomes 230 % 101 = 28.
            auto channel = [&](int shift) { return a == 0 ? 0 : ((seed >> shift) & 0xFF) % (a + 1); };
            const std::uint32_t p = (a << 24) | (channel(0) << 16) | (channel(8) << 8) | channel(16);
            write(small, x, y, p);
            for (int ty = 0; ty < TILES; ++ty) {
                for (int tx = 0; tx < TILES; ++tx)
                    write(large, tx * SMALL + x, ty * SMALL + y, p);
            }
        }
    }
    // The raw writes went past the images, which have to be told that their pixels changed before
    // they are tinted.
    small.markChanged();
    large.markChanged();
    // The third transform runs past both limits: a red of 200 gives 1.7 × 200 + 30 = 370, and a
    // green of 100 gives 0.2 × 100 - 40 = -20. The last takes any alpha up to 80 down to 0.
    const ColorTransform transforms[] = {
        ColorTransform::solid(0xFFA500),
        ColorTransform { 0.6, 0.6, 0.6, 1, 0, 0, 0, 0 },
        ColorTransform { 1.7, 0.2, 1, 0.5, 30, -40, 300, 0 },
        ColorTransform { 1, 1, 1, 0.3, 0, 0, 0, 60 },
        ColorTransform { 0.9, 1.1, 0.4, 1, 5, 5, 5, -80 },
    };
    for (const ColorTransform& ct : transforms) {
        cairo_surface_t* tintedSmall = small.tinted(ct);
        cairo_surface_t* tintedLarge = large.tinted(ct);
        int differing = 0;
        for (int y = 0; y < SMALL * TILES; ++y) {
            for (int x = 0; x < SMALL * TILES; ++x)
                differing += pixelsOf(tintedLarge, x, y) != pixelsOf(tintedSmall, x % SMALL, y % SMALL) ? 1 : 0;
        }
        EXPECT_EQ(differing, 0) << ct.redMultiplier << " " << ct.alphaMultiplier << " " << ct.alphaOffset;
    }
    // A flat tint keeps the alpha and takes the colour.
    EXPECT_EQ(pixelsOf(large.tinted(ColorTransform::solid(0xFFA500)), 0, 1) & 0xFFFFFF00u, 0xFFFFA500u);
}

TEST(Shape, UnscaledStrokeKeepsItsPixelWidth)
{
    DisplayObjectContainer root;
    Shape& line = root.make<Shape>();
    line.graphics().line(0, 5, 10, 5, Stroke { 2, Paint::solid(0xFFFFFF), LineCap::none, LineJoin::miter, 3, false });
    root.addChild(line);
    BitmapData image(40, 40);
    image.draw(root, Matrix::scaling(4, 4), RenderQuality::high);
    // The line lies at y = 20 after the transform, two pixels thick, not eight.
    EXPECT_EQ(image.getPixel32(10, 19), 0xFFFFFFFFu);
    EXPECT_EQ(image.getPixel32(10, 20), 0xFFFFFFFFu);
    // Rows 17 and 22 tell the widths apart: a stroke scaled to eight pixels would cover rows 16 to
    // 23, the unscaled one covers 19 and 20.
    EXPECT_EQ(image.getPixel32(10, 17), 0u);
    EXPECT_EQ(image.getPixel32(10, 22), 0u);
}

TEST(BitmapData, KnowsWhichPartsChangedSinceAVersion)
{
    BitmapData image(20, 10);
    const std::uint64_t start = image.version();
    std::vector<Rect> areas;
    EXPECT_TRUE(image.changedSince(start, areas));
    EXPECT_TRUE(areas.empty());
    image.markChanged(Rect { 1, 2, 3, 4 });
    const std::uint64_t middle = image.version();
    image.markChanged(Rect { 5, 5, 2, 2 });
    ASSERT_TRUE(image.changedSince(start, areas));
    EXPECT_EQ(areas, (std::vector<Rect> { { 1, 2, 3, 4 }, { 5, 5, 2, 2 } }));
    // The list is replaced, not added to: it held two areas before this call and holds one after
    // it.
    ASSERT_TRUE(image.changedSince(middle, areas));
    EXPECT_EQ(areas, (std::vector<Rect> { { 5, 5, 2, 2 } }));

    const BitmapData other(20, 10);
    // False means that no list of areas can be given, so the caller has to take the whole image as
    // changed.
    EXPECT_FALSE(image.changedSince(other.version(), areas)) << "a version of another image";
    image.setPixel32(0, 0, 0xFFFFFFFF);
    EXPECT_FALSE(image.changedSince(middle, areas)) << "changed as a whole since";
    const std::uint64_t whole = image.version();
    for (int i = 0; i < 100; ++i)
        image.markChanged(Rect { 0, 0, 1, 1 });
    EXPECT_FALSE(image.changedSince(whole, areas)) << "further back than the history";
}
