/*
 * Checks colour transforms on single colours and down a display tree. Each channel is multiplied,
 * then offset, then limited to 0 to 255, and nested transforms are combined before any limit
 * applies.
 */
#include "platform/ColorTransform.h"
#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Shape.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(ColorTransform, ChannelsAreClampedWhenDrawn)
{
    struct Case {
        ColorTransform ct;
        std::uint32_t in;
        std::uint32_t out;
    };
    // In the second case 0x80 × 2 = 256 is limited to 255; in the third 0x20 + 10 gives 0x2A while
    // red stops at 0. A solid colour replaces the channels but keeps the alpha.
    const Case cases[] = {
        { ColorTransform {}, 0x80123456, 0x80123456 },
        { ColorTransform { 2, 2, 2, 1, 0, 0, 0, 0 }, 0xFF80A0FF, 0xFFFFFFFF },
        { ColorTransform { 1, 1, 1, 1, -300, 10, 0, 0 }, 0xFF102030, 0xFF002A30 },
        { ColorTransform { 1, 1, 1, 1, 0, 0, 0, 400 }, 0x10000000, 0xFF000000 },
        { ColorTransform::solid(0xABCDEF), 0x40123456, 0x40ABCDEF },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.ct.transformArgb(c.in), c.out) << std::hex << c.in;
}

TEST(ColorTransform, CombinesDownTheTreeBeforeClamping)
{
    // A parent doubling red over a child that halves it: the child's red comes out unchanged,
    // which clamping at each level would not give for an over-bright intermediate.
    DisplayObjectContainer root;
    DisplayObjectContainer parent;
    Shape& child = parent.make<Shape>();
    child.graphics().fillRect(0, 0, 2, 2, 0xC80000);
    child.setColorTransform(ColorTransform { 2, 1, 1, 1, 0, 0, 0, 0 });
    parent.setColorTransform(ColorTransform { 0.5, 1, 1, 1, 0, 0, 0, 0 });
    parent.addChild(child);
    root.addChild(parent);
    EXPECT_EQ(child.concatenatedColorTransform().redMultiplier, 1);

    BitmapData image(2, 2);
    image.draw(root, Matrix {}, RenderQuality::high);
    // The child's red of 200 is doubled to 400 and halved to 200 again; limited to 255 in between,
    // it would end near 127.
    EXPECT_EQ(image.getPixel32(1, 1), 0xFFC80000u);

    parent.setAlpha(0.5);
    child.setAlpha(0.5);
    EXPECT_EQ(child.concatenatedColorTransform().alphaMultiplier, 0.25);
}
