#include "art/ArtCatalogue.h"
#include "art/GameLayoutValues.h"
#include "art/SceneAnchors.h"
#include "art/scene/batsman/BatsmanClip.h"
#include "art/scene/batsman/BatsmanFigure.h"
#include "art/scene/batsman/Stance.h"

#include "platform/BitmapData.h"
#include "platform/TimelineClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace zorvath::art {
namespace {

std::unique_ptr<platform::DisplayObject> create(const std::string& name)
{
    return ArtCatalogue::standard().create(name);
}

template <typename T> T& as(const std::unique_ptr<platform::DisplayObject>& object)
{
    auto* typed = dynamic_cast<T*>(object.get());
    if (typed == nullptr)
        throw std::runtime_error("unexpected kind of symbol");
    return *typed;
}

// The symbol drawn with its registration point at native `origin`, showing the native area
// from `view` at `scale`.
std::unique_ptr<platform::BitmapData> render(const platform::DisplayObject& object, NativePoint origin,
    double scale = 1, platform::Rect view = { 0, 0, 888, 410 })
{
    auto image = std::make_unique<platform::BitmapData>(
        static_cast<int>(std::ceil(view.width * scale)), static_cast<int>(std::ceil(view.height * scale)));
    const platform::Matrix matrix { scale, 0, 0, scale, (origin.x - view.x) * scale, (origin.y - view.y) * scale };
    image->draw(object, matrix, platform::RenderQuality::medium);
    return image;
}

std::uint32_t alphaAt(const platform::BitmapData& image, NativePoint point)
{
    return image.getPixel32(static_cast<int>(point.x), static_cast<int>(point.y)) >> 24;
}

const NativePoint BATSMAN_FEET { layout::BATSMAN.x, layout::BATSMAN.y };

struct Shot {
    const char* name;
    NativePoint contact;
};

const Shot SHOTS[] = {
    { "Cut0", CUT_CONTACT },
    { "Glance0", GLANCE_CONTACT },
    { "Hook0", HOOK_CONTACT },
    { "Offdrive0", OFFDRIVE_CONTACT },
    { "Pull0", PULL_CONTACT },
    { "Swab0", SWAB_CONTACT },
    { "Sweep0", SWEEP_CONTACT },
};

TEST(BatsmanArt, EveryShotMeetsItsContactPointWithTheBladeOnFrame12)
{
    for (const Shot& shot : SHOTS) {
        SCOPED_TRACE(shot.name);
        const auto symbol = create(shot.name);
        auto& clip = as<BatsmanClip>(symbol);
        // About 0.6 to 0.9 s at 48 fps, with frame 12 well inside.
        EXPECT_GE(clip.totalFrames(), 30);
        EXPECT_LE(clip.totalFrames(), 45);
        EXPECT_TRUE(clip.currentLabels().empty());

        const Point2 sweet = BatsmanFigure::sweetSpot(clip.pose(BatsmanClip::CONTACT_FRAME));
        EXPECT_NEAR(layout::BATSMAN.x + sweet.x * layout::BATSMAN.scaleX, shot.contact.x, 2);
        EXPECT_NEAR(layout::BATSMAN.y + sweet.y * layout::BATSMAN.scaleY, shot.contact.y, 2);

        // What is drawn there is the willow itself, not a glove or the body.
        clip.gotoAndStop(BatsmanClip::CONTACT_FRAME);
        const auto image = render(clip, BATSMAN_FEET);
        const std::uint32_t argb
            = image->getPixel32(static_cast<int>(shot.contact.x), static_cast<int>(shot.contact.y));
        const int r = (argb >> 16) & 0xFF;
        const int g = (argb >> 8) & 0xFF;
        const int b = argb & 0xFF;
        EXPECT_EQ(argb >> 24, 0xFFu);
        EXPECT_GT(r, b + 40);
        EXPECT_GT(g, b + 20);
    }
}

TEST(BatsmanArt, ShotsStartFromTheStanceAndStrokesDiffer)
{
    const auto stance = create("Stance");
    const auto stanceImage = render(*stance, BATSMAN_FEET);
    std::vector<std::unique_ptr<platform::BitmapData>> contacts;
    for (const Shot& shot : SHOTS) {
        SCOPED_TRACE(shot.name);
        const auto symbol = create(shot.name);
        auto& clip = as<BatsmanClip>(symbol);
        clip.gotoAndStop(1);
        EXPECT_TRUE(render(clip, BATSMAN_FEET)->equals(*stanceImage));
        clip.gotoAndStop(BatsmanClip::CONTACT_FRAME);
        contacts.push_back(render(clip, BATSMAN_FEET));
    }
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        for (std::size_t j = i + 1; j < contacts.size(); ++j)
            EXPECT_FALSE(contacts[i]->equals(*contacts[j])) << SHOTS[i].name << " " << SHOTS[j].name;
    }
}

TEST(BatsmanArt, HandsStayOnTheBatThroughEveryFrame)
{
    for (const char* name : { "Cut0", "Glance0", "Hook0", "Offdrive0", "Pull0", "Swab0", "Sweep0", "Stance", "Wave" }) {
        const auto symbol = create(name);
        const auto& clip = as<BatsmanClip>(symbol);
        for (int frame = 1; frame <= clip.totalFrames(); ++frame)
            EXPECT_LT(BatsmanFigure::reachShortfall(clip.pose(frame)), 3) << name << " frame " << frame;
    }
}

TEST(BatsmanArt, StanceStandsOnTheBodyAndHeadAnchorsAndEndsWhereItStarts)
{
    const auto symbol = create("Stance");
    auto& stance = as<Stance>(symbol);
    ASSERT_EQ(stance.currentLabels().size(), 2u);
    EXPECT_EQ(stance.currentLabels()[0].name, "tap");
    EXPECT_EQ(stance.currentLabels()[1].name, "lift");
    EXPECT_LT(1, stance.currentLabels()[0].frame);
    EXPECT_LT(stance.currentLabels()[0].frame, stance.currentLabels()[1].frame);
    EXPECT_LT(stance.currentLabels()[1].frame, stance.totalFrames());

    const Point2 head = BatsmanFigure::headCentre(stance.pose(1));
    EXPECT_NEAR(layout::BATSMAN.x + head.x, BATSMAN_HEAD.x, 1);
    EXPECT_NEAR(layout::BATSMAN.y + head.y, BATSMAN_HEAD.y, 1);

    stance.gotoAndStop(1);
    const auto first = render(stance, BATSMAN_FEET);
    EXPECT_EQ(alphaAt(*first, BATSMAN_HEAD), 0xFFu);
    EXPECT_EQ(alphaAt(*first, BATSMAN_BODY), 0xFFu);
    // The tap and the lift move the bat; both settle back into the first pose.
    for (const platform::FrameLabel& label : stance.currentLabels()) {
        stance.gotoAndStop(label.frame + 4);
        EXPECT_FALSE(render(stance, BATSMAN_FEET)->equals(*first)) << label.name;
    }
    stance.gotoAndStop(stance.totalFrames());
    EXPECT_TRUE(render(stance, BATSMAN_FEET)->equals(*first));
}

TEST(BatsmanArt, WaveEndsStandingInTheStance)
{
    const auto wave = create("Wave");
    auto& clip = as<BatsmanClip>(wave);
    EXPECT_LE(clip.totalFrames(), 37);
    clip.gotoAndStop(clip.totalFrames());
    EXPECT_TRUE(render(clip, BATSMAN_FEET)->equals(*render(*create("Stance"), BATSMAN_FEET)));
}

TEST(BatsmanArt, ShadowLiesUnderTheFeet)
{
    const auto shadow = create("BatsmanShadow");
    const platform::Rect bounds = shadow->getBounds();
    EXPECT_LT(bounds.x, -30);
    EXPECT_GT(bounds.right(), 30);
    EXPECT_LT(bounds.height, 30);
    const auto image = render(*shadow, { layout::BATSMANSHADOW.x, layout::BATSMANSHADOW.y });
    const std::uint32_t alpha = alphaAt(*image, BATSMAN_FEET);
    EXPECT_GT(alpha, 40u);
    EXPECT_LT(alpha, 255u);
}

} // namespace
} // namespace zorvath::art
