/*
 * Takes a whole stadium from one look to another and checks what happens and when. setStateInstant
 * switches at once, while setState starts a timed change made up of fades, dimming of the scene
 * objects, a switch click for the spotlights and a completion signal. The change() helper steps
 * the clock and logs each difference it sees, and expectEvents compares that log with a table.
 * Other tests break into a running change, which has to be settled or dropped with no fading
 * bitmap, tick listener or late signal left over.
 */
#include "display/Stadium.h"
#include "display/BatsmanAnimator.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"
#include "display/VaridovuzeAnimator.h"

#include "SceneFixture.h"

#include "art/scene/tv/VaridovuzeTv.h"
#include "config/Constant.h"
#include "config/ScreenSize.h"
#include "engine/display/FramePacking.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace zorvath;
using namespace zorvath_display_test;

// Ids of the three background pictures, read back through codedFrameOf to tell which one a bitmap
// holds.
constexpr int PLAIN = 1;
constexpr int SPOTLIT = 2;
constexpr int DARK = 3;

// The time is in milliseconds from the start of the change being logged.
struct Event {
    std::int64_t at;
    std::string what;
};

// A stadium on the stage with its two layers, the batsman, the stumps, the machine and both TVs.
class StadiumTest : public testing::Test {
protected:
    StadiumTest()
    {
        ScreenSize::init(888, 410, &stage);
        stadium.background.prepareClips(
            { { "plain", &plainArt }, { "spotlights", &spotlitArt }, { "blackout", &darkArt } });
        stadium.lighting.prepareClips(
            { { "spotlights", &flareArt }, { "floodlights", &floodArt }, { "evileye", &laserArt } });
        stadium.lighting.setX(ScreenSize::centre.x);
        stadium.lighting.setY(ScreenSize::centre.y);
        batsman.prepareClips({ { "Stance", &batsmanArt } }, 24);
        batsman.selectAnimation("Stance").showFirstFrame();
        stumps.prepareClip(stumpsArt, 30);
        stumps.showFirstFrame();
        // The order matters to the tests that look up children by index: background 0, batsman 1,
        // stumps 2, lighting 3. A fading bitmap goes in directly above its layer and moves the
        // later ones up.
        for (platform::DisplayObject* layer : std::initializer_list<platform::DisplayObject*> {
                 &stadium.background, &batsman, &stumps, &stadium.lighting })
            display.addChild(*layer);
        stage.addChild(display);
        // The stadium is given plain pointers to these objects; the fixture owns them.
        stadium.batsman = &batsman;
        stadium.stumps = &stumps;
        stadium.varidovuze = &machine;
        stadium.tvImagesLeft = &tvLeft;
        stadium.tvImagesRight = &tvRight;
        tvRight.showVaridovuze();
        done = stadium.animationComplete.connect([this] { signals.push_back(now()); });
    }
    ~StadiumTest() override { ScreenSize::reset(); }

    // Counts from start, which only change() sets. Tests that call setState directly use the
    // number of signals and not their times.
    [[nodiscard]] std::int64_t now() const { return scene.clock.getTimer() - start; }
    // Looks at the batsman alone. That the stumps and the machine are dimmed too is checked in the
    // blackout test.
    [[nodiscard]] bool dimmed() const { return batsman.colorTransform() == Constant::COLOR_TRANSFORM_DIM; }
    [[nodiscard]] int clicks() const
    {
        const auto played = scene.soundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), "SpotlightsOnOff"));
    }
    // The stadium, its animators and the stumps share this one tick, so a step that any of them
    // left subscribed shows up here.
    [[nodiscard]] bool idle() { return !stadium.running && scene.fixedTick().numListeners() == 0; }

    // A timed change from an idle stadium, run for `milliseconds`: what happened when.
    std::vector<Event> change(std::string_view to, int milliseconds = 3000)
    {
        start = scene.clock.getTimer();
        std::vector<Event> events;
        // The starting values are read before setState, so clicks and signals from an earlier
        // change are not logged again.
        bool wasDimmed = dimmed();
        int wasClicks = clicks();
        std::size_t wasSignals = signals.size();
        // Logs what differs from the last look, in the fixed order click, dim or restore, signal.
        // Events within the same step therefore appear in that order, whichever came first, and
        // the expected lists have to follow it. Two clicks or two signals in one step give a
        // single entry.
        auto note = [&] {
            if (clicks() != wasClicks)
                events.push_back({ now(), "click" });
            if (dimmed() != wasDimmed)
                events.push_back({ now(), dimmed() ? "dim" : "restore" });
            if (signals.size() != wasSignals)
                events.push_back({ now(), "signal" });
            wasDimmed = dimmed();
            wasClicks = clicks();
            wasSignals = signals.size();
        };
        stadium.setState(to);
        // Catches what setState does within the call itself, at time 0, before any frame has run.
        note();
        // One frame is 10 ms, so the default runs 300 frames. The longest change in the table ends
        // at 2000 ms, which leaves a second in which a stray late event would be noticed.
        for (int t = 0; t < milliseconds; t += 10) {
            scene.frames(1);
            note();
        }
        return events;
    }

    // Declared first because the members below take its tick and sounds in their constructors. It
    // is also destroyed last, after everything that uses them.
    SceneTicks scene;
    platform::Stage stage { 888, 410 };
    platform::DisplayObjectContainer display;
    CodedClip plainArt { PLAIN, 1 };
    CodedClip spotlitArt { SPOTLIT, 1 };
    CodedClip darkArt { DARK, 1 };
    CodedClip flareArt { 4, 1 };
    CodedClip floodArt { 5, 1 };
    CodedClip laserArt { 6, 1 };
    // 0xC8 is a red of 200, the value that the blackout test looks for in the drawn pixels.
    CodedClip batsmanArt { 0xC8, 1 };
    CodedClip stumpsArt { 0xC8, 1 };
    engine::FramePacking packing;
    Stadium stadium { scene.fixedTick(), scene.sounds, packing };
    BatsmanAnimator batsman { scene.fixedTick(), scene.sounds, packing };
    engine::BitmapAnimation stumps { scene.fixedTick(), packing };
    VaridovuzeAnimator machine { scene.fixedTick(), scene.sounds, packing };
    TVAnimatorLeft tvLeft { scene.fixedTick() };
    TVAnimatorRight tvRight { scene.fixedTick() };
    std::vector<std::int64_t> signals;
    std::int64_t start { 0 };
    platform::Connection done;
};

int redOf(std::uint32_t argb)
{
    return static_cast<int>(argb >> 16 & 0xFF);
}

// Event times in steps of 10 ms may fall one step either side of the exact time.
void expectEvents(const std::vector<Event>& actual, const std::vector<Event>& expected)
{
    // A mismatch ends only this helper, before the loop could index past the shorter list; the
    // calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].what, expected[i].what) << i;
        EXPECT_LE(std::abs(actual[i].at - expected[i].at), 10) << actual[i].what << " at " << actual[i].at;
    }
}

TEST_F(StadiumTest, TransitionsFollowTheTable)
{
    struct Row {
        const char* from;
        const char* to;
        std::vector<Event> events;
        const char* background;
        const char* overlay;
    };
    // The times come from one-second parts. Leaving the spotlights clicks and goes dark at 0,
    // stays dark until 1000, then fades until 2000 with the objects restored at its half, 1500.
    // Going to the spotlights runs the other way: a fade to black dims at 500 and ends at 1000,
    // and after a second of dark the lights click on at 2000. Between bright and evileye there is
    // one fade and no dimming.
    const Row rows[] {
        { "bright", "bright", { { 0, "signal" } }, "plain", "floodlights" },
        { "spotlights", "blackout", { { 0, "click" }, { 0, "dim" }, { 0, "signal" } }, "blackout", "" },
        { "blackout", "spotlights", { { 0, "click" }, { 0, "restore" }, { 0, "signal" } }, "spotlights", "spotlights" },
        { "spotlights", "bright", { { 0, "click" }, { 0, "dim" }, { 1500, "restore" }, { 2000, "signal" } }, "plain",
            "floodlights" },
        { "spotlights", "evileye", { { 0, "click" }, { 0, "dim" }, { 1500, "restore" }, { 2000, "signal" } },
            "spotlights", "evileye" },
        { "blackout", "bright", { { 500, "restore" }, { 1000, "signal" } }, "plain", "floodlights" },
        { "blackout", "evileye", { { 500, "restore" }, { 1000, "signal" } }, "spotlights", "evileye" },
        { "bright", "blackout", { { 500, "dim" }, { 1000, "signal" } }, "blackout", "" },
        { "evileye", "blackout", { { 500, "dim" }, { 1000, "signal" } }, "blackout", "" },
        { "bright", "spotlights", { { 500, "dim" }, { 2000, "click" }, { 2000, "restore" }, { 2000, "signal" } },
            "spotlights", "spotlights" },
        { "evileye", "spotlights", { { 500, "dim" }, { 2000, "click" }, { 2000, "restore" }, { 2000, "signal" } },
            "spotlights", "spotlights" },
        { "bright", "evileye", { { 1000, "signal" } }, "spotlights", "evileye" },
        { "evileye", "bright", { { 1000, "signal" } }, "plain", "floodlights" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.from) + " to " + row.to);
        stadium.setStateInstant(row.from);
        expectEvents(change(row.to), row.events);
        EXPECT_EQ(stadium.background.shownImage(), row.background);
        EXPECT_EQ(stadium.lighting.shownImage(), row.overlay);
        EXPECT_EQ(stadium.state(), row.to);
        // The rows share one stadium, so anything left running or on the display here would
        // disturb the next row.
        EXPECT_TRUE(idle());
        EXPECT_EQ(display.numChildren(), 4);
    }
}

TEST_F(StadiumTest, TheBlackoutLookDimsTheSceneObjects)
{
    stadium.setStateInstant("blackout");
    EXPECT_EQ(stumps.colorTransform(), Constant::COLOR_TRANSFORM_DIM);
    EXPECT_EQ(machine.varidovuze.colorTransform(), Constant::COLOR_TRANSFORM_DIM);
    EXPECT_NE(dynamic_cast<art::VaridovuzeTv*>(tvRight.backgroundArt()), nullptr);
    const auto* blackFace = tvRight.backgroundArt();

    // Batsman and stumps as drawn: a red of 200 becomes 40.
    platform::DisplayObjectContainer objects;
    objects.addChild(batsman);
    objects.addChild(stumps);
    // Moves the stumps clear of the batsman, so that x 1 samples the batsman and x 11 the stumps.
    stumps.setX(10);
    platform::BitmapData drawn(16, 8);
    drawn.draw(objects, {}, platform::RenderQuality::high);
    for (const int x : { 1, 11 })
        EXPECT_NEAR(redOf(drawn.getPixel32(x, 1)), 40, 1) << x;

    stadium.setStateInstant("bright");
    EXPECT_EQ(stumps.colorTransform(), Constant::COLOR_TRANSFORM_STANDARD);
    EXPECT_NE(tvRight.backgroundArt(), blackFace);
    platform::BitmapData restored(16, 8);
    restored.draw(objects, {}, platform::RenderQuality::high);
    EXPECT_NEAR(redOf(restored.getPixel32(1, 1)), 200, 1);
}

TEST_F(StadiumTest, TheFadeCoversTheOldBackgroundGradually)
{
    stadium.setStateInstant("blackout");
    stadium.setState("bright");
    scene.frames(25);
    // Four layers and two fading bitmaps. The incoming background stands at 1, which pushes the
    // lighting to 4 and puts its new overlay at 5. After 25 frames, 250 ms of a one-second fade,
    // the alpha is 0.25.
    ASSERT_EQ(display.numChildren(), 6);
    const auto& incoming = dynamic_cast<const platform::Bitmap&>(*display.getChildAt(1));
    EXPECT_NEAR(incoming.alpha(), 0.25, 1e-9);
    EXPECT_EQ(codedFrameOf(incoming)->id, PLAIN);
    EXPECT_EQ(codedFrameOf(stadium.background)->id, DARK);
    // The old background stays fully opaque beneath the incoming one, so nothing behind the two
    // can show through.
    EXPECT_EQ(stadium.background.alpha(), 1);
    // The lighting cross-fades: the new overlay over the old, one rising as the other falls.
    const auto& overlay = dynamic_cast<const platform::Bitmap&>(*display.getChildAt(5));
    EXPECT_NEAR(overlay.alpha(), 0.25, 1e-9);
}

TEST_F(StadiumTest, AskingAgainForTheTargetSendsOneSignal)
{
    stadium.setStateInstant("bright");
    stadium.setState("spotlights");
    // At 1200 ms the fade to black is over and the stadium is waiting in the dark. Asking for the
    // same target now must neither restart the change nor add a signal. Once the change has ended,
    // the same request is answered at once with a signal of its own, hence the second one.
    scene.frames(120);
    stadium.setState("spotlights");
    scene.frames(200);
    EXPECT_EQ(signals.size(), 1u);
    stadium.setState("spotlights");
    EXPECT_EQ(signals.size(), 2u);
}

TEST_F(StadiumTest, SpotlightsDuringThePauseInTheDarkComeOnAtOnce)
{
    stadium.setStateInstant("spotlights");
    stadium.setState("evileye");
    // 500 ms is halfway through the dark second. The spotlights need no fade, so the click and the
    // signal come within the call, and the 3000 ms that follow show that the change to evileye was
    // really dropped.
    scene.frames(50);
    const int before = clicks();
    stadium.setState("spotlights");
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(signals.size(), 1u);
    EXPECT_TRUE(idle());
    EXPECT_FALSE(dimmed());
    scene.frames(300);
    EXPECT_EQ(signals.size(), 1u);
    stadium.setState("spotlights");
    EXPECT_EQ(signals.size(), 2u);
}

TEST_F(StadiumTest, SpotlightsDuringTheFadeFromTheDarkSettleItFirst)
{
    // 300 ms is before the half of the one-second fade and 700 ms after it, so the objects are
    // still dimmed in one case and already restored in the other. Both have to end in the same
    // look with a single signal.
    for (const int frames : { 30, 70 }) {
        SCOPED_TRACE(frames);
        stadium.setStateInstant("blackout");
        signals.clear();
        stadium.setState("evileye");
        scene.frames(frames);
        stadium.setState("spotlights");
        EXPECT_EQ(signals.size(), 1u);
        EXPECT_TRUE(idle());
        EXPECT_EQ(stadium.background.shownImage(), "spotlights");
        EXPECT_EQ(stadium.lighting.shownImage(), "spotlights");
        EXPECT_EQ(display.numChildren(), 4);
        EXPECT_FALSE(dimmed());
    }
}

TEST_F(StadiumTest, AnInstantSwitchDropsTheChangeUnderWay)
{
    stadium.setStateInstant("bright");
    stadium.setState("blackout");
    // 700 ms is past the half of the fade, so the objects are already dimmed and the instant
    // switch has to undo that too. It sends no signal and makes no click, neither now nor later.
    scene.frames(70);
    EXPECT_TRUE(dimmed());
    const int before = clicks();
    stadium.setStateInstant("bright");
    EXPECT_FALSE(dimmed());
    EXPECT_TRUE(idle());
    EXPECT_EQ(display.numChildren(), 4);
    EXPECT_EQ(stadium.background.shownImage(), "plain");
    EXPECT_EQ(stadium.lighting.shownImage(), "floodlights");
    EXPECT_EQ(stadium.lighting.alpha(), 1);
    scene.frames(300);
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(stadium.state(), "bright");
}

// No fade would end these changes: each ends after a plain second.
TEST_F(StadiumTest, AChangeToTheBackgroundShownEndsAfterOneSecond)
{
    stadium.setStateInstant("bright");
    expectEvents(change("glare"), { { 1000, "signal" } });
    EXPECT_EQ(stadium.state(), "glare");
    EXPECT_EQ(stadium.lighting.shownImage(), "glare");
    EXPECT_EQ(stadium.lighting.bitmapData(), nullptr);
    EXPECT_TRUE(idle());

    stadium.setStateInstant("spotlights");
    stadium.setState("evileye");
    // In the dark second the black background is already showing and the objects are dimmed. The
    // change to blackout therefore logs no "dim", only its signal, 1000 ms after it was asked for.
    scene.frames(50);
    expectEvents(change("blackout"), { { 1000, "signal" } });
    EXPECT_EQ(stadium.state(), "blackout");
    EXPECT_TRUE(dimmed());
    EXPECT_TRUE(idle());
}

TEST_F(StadiumTest, OffTheDisplayEveryChangeStillEnds)
{
    stage.removeChild(display);
    stadium.setStateInstant("bright");
    // Off the stage the background layer switches at once and signals no half or end, yet the
    // times match the bright to blackout row of the table. The stadium must not depend on the
    // fade's signals to finish a change.
    expectEvents(change("blackout"), { { 500, "dim" }, { 1000, "signal" } });
    EXPECT_EQ(stadium.background.shownImage(), "blackout");
}

} // namespace
