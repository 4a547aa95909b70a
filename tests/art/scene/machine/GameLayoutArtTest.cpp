#include "art/scene/MachineArtChecks.h"

#include "art/GameLayoutValues.h"

#include <gtest/gtest.h>

namespace zorvath::art {
namespace {

using namespace checks;

platform::DisplayObjectContainer* container(platform::DisplayObject* object)
{
    return dynamic_cast<platform::DisplayObjectContainer*>(object);
}

// The placements meet the points the ball paths are recorded against. (The batsman here only
// marks where his own art stands.)
TEST(GameLayoutArt, ChildrenStandWhereTheBallPathsMeetThem)
{
    ASSERT_TRUE(ArtCatalogue::standard().has("GameLayout"));
    auto art = create("GameLayout");
    auto& root = asClip(*art);
    auto drawnAround = [&](const char* name, NativePoint point) {
        const platform::DisplayObject* child = root.getChildByName(name);
        if (child == nullptr)
            return false;
        return child->boundsInParent().contains(point.x, point.y);
    };
    EXPECT_TRUE(drawnAround("varidovuze", BALL_OUTLET)) << "the ball leaves through the machine";
    EXPECT_TRUE(drawnAround("varidovuze", BASEBALL_OUTLET));
    EXPECT_TRUE(drawnAround("stumps", STUMPS_HIT)) << "a ball on the stumps' line hits them";
    const platform::DisplayObject* batsman = root.getChildByName("batsman");
    const platform::DisplayObject* shadow = root.getChildByName("batsmanshadow");
    ASSERT_NE(batsman, nullptr);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->x(), batsman->x()) << "the shadow lies at the batsman's feet";
    EXPECT_EQ(shadow->y(), batsman->y());
    // The stumps are drawn between the heights the paths take for their top and base.
    const platform::Rect stumps = root.getChildByName("stumps")->boundsInParent();
    EXPECT_NEAR(stumps.y, STUMPS_TOP_Y, 3);
    EXPECT_NEAR(stumps.bottom(), STUMPS_BASE_Y, 3);
    auto* machine = container(root.getChildByName("varidovuze"));
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(container(machine->getChildByName("varidovuze")), nullptr);
    EXPECT_NE(container(machine->getChildByName("varidovuze"))->getChildByName("face"), nullptr);
}

// The face is rendered on its own and placed from the layout, so the machine symbol's own inner
// transforms must be the layout's.
TEST(GameLayoutArt, MachineSymbolsInnerTransformsEqualTheLayouts)
{
    auto layoutArt = create("GameLayout");
    auto machine = create("Varidovuze");
    auto* laidOut = container(container(asClip(*layoutArt).getChildByName("varidovuze"))->getChildByName("varidovuze"));
    auto* own = container(asClip(*machine).getChildByName("varidovuze"));
    ASSERT_NE(laidOut, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->matrix(), laidOut->matrix());
    EXPECT_EQ(own->getChildByName("face")->matrix(), laidOut->getChildByName("face")->matrix());
    // Keep the machine unscaled: the bulge, the funnel and the face ignore its scale.
    EXPECT_EQ(layout::VARIDOVUZE.scaleX, 1);
    EXPECT_EQ(layout::VARIDOVUZE.scaleY, 1);
}

TEST(GameLayoutArt, RendersAtBothScales)
{
    for (const double scale : { 1.0, 2.6 })
        expectRendersEveryFrame("GameLayout", scale);
}

} // namespace
} // namespace zorvath::art
