/*
 * Checks the bounds that shapes and containers report, and the image sizes that BitmapData
 * accepts. Bounds are taken from the path and stroke in an object's own coordinates: children
 * count with their transforms, the object itself without its own. Width is those bounds seen
 * through the object's scale, so setting it changes the scale.
 */
#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Error.h"
#include "platform/Shape.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

struct BoundsCase {
    const char* what;
    Path path;
    double strokeWidth; // 0: fill only
    Rect expected;
};

} // namespace

TEST(Bounds, ComeFromThePathModelExactly)
{
    const BoundsCase cases[] = {
        { "rectangle", Path().rect(-10.2, 0, 20.5, 3), 0, { -10.2, 0, 20.5, 3 } },
        { "ellipse", Path().ellipse(5, -5, 4, 2), 0, { 1, -7, 8, 4 } },
        { "stroked line", Path().moveTo(0, 0).lineTo(10, 0), 2, { -1, -1, 12, 2 } },
        // The curve peaks at t = 1/2, y = 5, beyond its end points.
        { "quadratic curve", Path().moveTo(0, 0).quadTo(5, 10, 10, 0), 0, { 0, 0, 10, 5 } },
        // A symmetric cubic curve reaches 0.75 of its control height.
        { "cubic curve", Path().moveTo(0, 0).cubicTo(0, 8, 10, 8, 10, 0), 0, { 0, 0, 10, 6 } },
    };
    // A stroke adds half its width on each side: the line from 0 to 10, two wide, spans -1 to 11
    // and -1 to 1. The quadratic curve's height is 2 × 1/2 × 1/2 × 10 = 5.
    for (const BoundsCase& c : cases) {
        Shape shape;
        if (c.strokeWidth > 0)
            shape.graphics().stroke(c.path, Stroke::solid(c.strokeWidth, 0));
        else
            shape.graphics().fill(c.path, Paint::solid(0));
        EXPECT_EQ(shape.getBounds(), c.expected) << c.what;
    }
}

TEST(Bounds, EmptyArtHasEmptyBounds)
{
    Shape empty;
    EXPECT_EQ(empty.getBounds(), (Rect { 0, 0, 0, 0 }));
    DisplayObjectContainer nothing;
    EXPECT_EQ(nothing.getBounds(), (Rect { 0, 0, 0, 0 }));
}

TEST(Bounds, ContainersTakeTheirChildrenTransformsButNotTheirOwn)
{
    DisplayObjectContainer art;
    Shape child;
    child.graphics().fillRect(0, 0, 10, 10, 0xFF0000);
    child.setX(-20);
    child.setScaleX(-2); // mirrored: spans -40..-20
    child.setScaleY(0.5);
    art.addChild(child);
    art.setX(1000);
    art.setScaleX(3);
    EXPECT_EQ(art.getBounds(), (Rect { -40, 0, 20, 5 }));
    EXPECT_EQ(art.width(), 60);

    // The new scale is measured against the unscaled 20, so 10 / 20 = 0.5, whatever the scale was
    // before.
    art.setWidth(10);
    EXPECT_EQ(art.scaleX(), 0.5);
}

TEST(BitmapData, RefusesSizesTheRasteriserCannotMake)
{
    // Cairo's image surfaces go up to 32767 pixels a side, which 40000 exceeds.
    const int sizes[][2] = { { 0, 10 }, { 10, 0 }, { -1, 5 }, { 40000, 1 } };
    for (const auto& size : sizes)
        EXPECT_THROW(BitmapData(size[0], size[1]), Error) << size[0] << " x " << size[1];
    const BitmapData one(1, 1);
    EXPECT_EQ(one.getPixel32(0, 0), 0u);
}
