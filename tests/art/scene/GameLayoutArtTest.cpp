/*
 * Checks that the GameLayout symbol puts its named children exactly where the layout constants
 * say, down to the face nested inside the machine. It then compares those nested transforms with
 * the ones in the separate Varidovuze symbol, and finally draws the layout at two scales. Each
 * test creates its own art through the shared helpers, so the tests can run in any order.
 */
#include "art/scene/MachineArtChecks.h"

#include "art/GameLayoutValues.h"

#include <gtest/gtest.h>

namespace zorvath::art {
namespace {

using namespace checks;

void expectTransform(const platform::DisplayObject* object, const layout::Placement& placement, const char* what)
{
    // Stops before the reads below when a child is missing; `what` names that child in the failure
    // message.
    ASSERT_NE(object, nullptr) << what;
    EXPECT_DOUBLE_EQ(object->x(), placement.x) << what;
    EXPECT_DOUBLE_EQ(object->y(), placement.y) << what;
    EXPECT_DOUBLE_EQ(object->scaleX(), placement.scaleX) << what;
    EXPECT_DOUBLE_EQ(object->scaleY(), placement.scaleY) << what;
}

platform::DisplayObjectContainer* container(platform::DisplayObject* object)
{
    // Casting null gives null, so the result of a failed lookup can be passed straight in and
    // checked afterwards.
    return dynamic_cast<platform::DisplayObjectContainer*>(object);
}

TEST(GameLayoutArt, ChildrenCarryTheLayoutValues)
{
    ASSERT_TRUE(ArtCatalogue::standard().has("GameLayout"));
    auto art = create("GameLayout");
    auto& root = asClip(*art);
    expectTransform(root.getChildByName("sightscreen"), layout::SIGHTSCREEN, "sightscreen");
    expectTransform(root.getChildByName("varidovuze"), layout::VARIDOVUZE, "varidovuze");
    expectTransform(root.getChildByName("stumps"), layout::STUMPS, "stumps");
    expectTransform(root.getChildByName("batsmanshadow"), layout::BATSMANSHADOW, "batsmanshadow");
    expectTransform(root.getChildByName("batsman"), layout::BATSMAN, "batsman");
    auto* machine = container(root.getChildByName("varidovuze"));
    ASSERT_NE(machine, nullptr);
    auto* body = container(machine->getChildByName("varidovuze"));
    expectTransform(body, layout::VARIDOVUZE_BODY, "varidovuze.varidovuze");
    // The null check in expectTransform returns from that helper only, so the test needs its own
    // before it uses body.
    ASSERT_NE(body, nullptr);
    expectTransform(body->getChildByName("face"), layout::VARIDOVUZE_FACE, "varidovuze.varidovuze.face");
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
    // Comparing whole matrices also covers rotation and skew, which expectTransform does not look
    // at.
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
