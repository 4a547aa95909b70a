/*
 * Plays bitmap sequences by dispatching seconds on a tick signal, then reads back the image shown,
 * the time, the listener count and the number of completions. A play listens to the tick while it
 * runs and lets go when it ends, is stopped or is destroyed, so the listener count tells whether
 * it still runs. Sequences are made by hand, prepared from clips under a name, or compressed and
 * decoded on another thread. The sprite tests and some player tests check that positions refer to
 * the registration point and not to the image's corner.
 */
#include "engine/display/BitmapAnimation.h"
#include "engine/display/BitmapMultiAnimation.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/FramePacking.h"

#include "platform/DisplayObjectContainer.h"
#include "platform/Shape.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

using namespace engine;
using platform::BitmapData;
using platform::Signal;

namespace {

// A sequence with one small image per start time, each frame at offset (-10 × index, -5).
BitmapFrames sequence(const std::vector<double>& startTimes, std::map<std::string, double> labels = {})
{
    std::vector<BitmapFrame> frames;
    for (std::size_t i = 0; i < startTimes.size(); ++i)
        frames.emplace_back(startTimes[i], std::make_shared<BitmapData>(1, 1), -10.0 * static_cast<double>(i), -5);
    BitmapFrames result(std::move(frames));
    // Without labels the sequence keeps what its constructor gave it, instead of receiving an
    // empty map.
    if (!labels.empty())
        result.labels = std::move(labels);
    return result;
}

// The image's top-left corner in the parent's space.
std::pair<double, double> imageCorner(const platform::DisplayObject& object)
{
    const platform::Rect r = object.boundsInParent();
    return { r.x, r.y };
}

// Gives the tests what a subclass can reach: choosing a sequence directly, without preparing a
// clip, and reading the frame index.
class TestAnimation : public BitmapAnimation {
public:
    using BitmapAnimation::BitmapAnimation;
    // The player gets its own copy of the frame list, but the copied entries still share their
    // images with the caller's frames.
    void use(const BitmapFrames& frames) { selectSequence(std::make_shared<const BitmapFrames>(frames)); }
    [[nodiscard]] std::uint32_t frame() const { return animationFrame; }
    // The image shown, by its index in the sequence, or -1 for none.
    [[nodiscard]] int shown() const
    {
        if (!bitmapData())
            return -1;
        for (std::uint32_t i = 0; i < totalFrames; ++i) {
            if (bitmapFrames->frames[i].bitmapData == bitmapData())
                return static_cast<int>(i);
        }
        // An image that belongs to no frame of the sequence gives a number no test expects, so the
        // comparison fails instead of passing for "none".
        return -2;
    }
};

class BitmapAnimationTest : public ::testing::Test {
protected:
    BitmapAnimationTest()
    {
        // The gaps differ, 0.25 and then 0.5 seconds, so a player that assumed equal frame lengths
        // would show the wrong frame.
        player.use(sequence({ 0, 0.25, 0.75 }, { { "middle", 0.25 } }));
        // The playing flag is copied during the signal, because a later look could not tell
        // whether the play stopped before or after its listeners were called.
        counting = player.animationComplete.connect([this] {
            ++completes;
            playingWhenComplete = player.playing;
        });
    }

    Signal<double> tick;
    engine::FramePacking packing;
    // Declared after the tick and the packing, so it is destroyed before them and can still leave
    // the tick.
    TestAnimation player { tick, packing };
    int completes { 0 };
    // Starts as true, so a listener that never ran cannot pass for one that saw the play stopped.
    bool playingWhenComplete { true };
    platform::Connection counting;
};

} // namespace

TEST_F(BitmapAnimationTest, ShowTimeFindsTheLastFrameStartedByThen)
{
    // 0.5 lies between the starts 0.25 and 0.75 and so shows frame 1. A time past the end, such as
    // 5, shows the last frame and is kept as given, not cut to 0.75.
    const std::pair<double, int> cases[] = { { 0, 0 }, { 0.25, 1 }, { 0.5, 1 }, { 0.75, 2 }, { 5, 2 } };
    for (const auto& [time, frame] : cases) {
        player.showTime(time);
        EXPECT_EQ(player.shown(), frame) << time;
        EXPECT_EQ(player.animationTime, time);
    }
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(BitmapAnimationTest, PlayEndsOnTheTickThatReachesTheLastStart)
{
    // By the time listeners hear of the end, the player must already have left the tick.
    auto connection = player.animationComplete.connect([this] { EXPECT_EQ(tick.numListeners(), 0u); });
    player.playFromStart();
    EXPECT_EQ(player.shown(), 0);
    // The time runs 0.25, 0.5, 0.75. The second tick changes no image, and the third shows frame 2
    // and ends the play at once: the last frame adds no time of its own.
    const int expected[] = { 1, 1, 2 };
    for (const int frame : expected) {
        EXPECT_EQ(completes, 0);
        tick.dispatch(0.25);
        EXPECT_EQ(player.shown(), frame);
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(playingWhenComplete);
    EXPECT_EQ(player.animationTime, 0.75);
    // One more tick proves that the end is reported once.
    tick.dispatch(0.25);
    EXPECT_EQ(completes, 1);
}

TEST_F(BitmapAnimationTest, LongStepsKeepTheWholeTimeOrWrapToZeroWhenLooping)
{
    player.playFromStart();
    tick.dispatch(0.5);
    tick.dispatch(0.5);
    EXPECT_EQ(completes, 1);
    // 0.5 + 0.5 passes the last start at 0.75, and the time stays at 1 without being cut back.
    EXPECT_EQ(player.animationTime, 1);

    player.loop = true;
    player.playFromStart();
    tick.dispatch(0.5);
    tick.dispatch(0.5);
    // The loop restarts at exactly 0; the 0.25 seconds beyond the last start are not carried over.
    // A wrap is not an end, so the count stays at the 1 from the first play.
    EXPECT_EQ(player.animationTime, 0);
    EXPECT_EQ(player.shown(), 0);
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(tick.numListeners(), 1u);
    EXPECT_EQ(completes, 1);
}

TEST_F(BitmapAnimationTest, OneFrameSequenceEndsOnTheFirstTick)
{
    player.use(sequence({ 0 }));
    player.playFromStart();
    // The last start is 0 here and so is already reached, yet the end is judged on a tick and not
    // inside the call that starts the play.
    EXPECT_EQ(completes, 0);
    tick.dispatch(0.01);
    EXPECT_EQ(completes, 1);
}

TEST_F(BitmapAnimationTest, PlayFromTheLastStartEndsAtTheNextTick)
{
    player.playFromTime(0.75);
    EXPECT_EQ(player.shown(), 2);
    EXPECT_EQ(completes, 0);
    tick.dispatch(0.01);
    EXPECT_EQ(completes, 1);
}

TEST_F(BitmapAnimationTest, RepeatedPlayAdvancesOncePerTick)
{
    player.playFromStart();
    // A second connection would advance the time twice for each tick and give 0.5 below.
    player.playFromStart();
    EXPECT_EQ(tick.numListeners(), 1u);
    tick.dispatch(0.25);
    EXPECT_EQ(player.animationTime, 0.25);
}

TEST_F(BitmapAnimationTest, RestartFromTheCompleteListenerAdvancesFromTheNextTick)
{
    // The restart happens while the tick is still being dispatched. The new play must not receive
    // the 0.1 seconds of that same tick, so its time is still 0 afterwards.
    auto restart = player.animationComplete.connect([this] { player.playFromStart(); });
    player.playFromTime(0.75);
    tick.dispatch(0.1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(player.shown(), 0);
    EXPECT_EQ(player.animationTime, 0);
    EXPECT_TRUE(player.playing);
    tick.dispatch(0.25);
    EXPECT_EQ(player.shown(), 1);
}

TEST_F(BitmapAnimationTest, UnknownLabelShowsTheLastFrameAndEndsAPlayAtOnce)
{
    player.showLabel("middle");
    EXPECT_EQ(player.shown(), 1);
    player.showLabel("nowhere");
    EXPECT_EQ(player.shown(), 2);
    // An unknown label has no start time and leaves NaN, which is unequal even to itself, so it
    // cannot be checked with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(player.animationTime));

    player.playFromLabel("");
    EXPECT_EQ(completes, 0);
    // NaN plus a step is still NaN and compares false with any start time, so the play has to end
    // here instead of running on for ever.
    tick.dispatch(0.01);
    EXPECT_EQ(completes, 1);
}

TEST_F(BitmapAnimationTest, ShowNothingStopsAndClearsButKeepsTheTime)
{
    player.playFromStart();
    tick.dispatch(0.3);
    // At 0.3 frame 1 is shown. Clearing takes away the image alone: the time, the frame index and
    // the visible flag stay as they were.
    player.showNothing();
    EXPECT_EQ(player.shown(), -1);
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(tick.numListeners(), 0u);
    EXPECT_EQ(player.animationTime, 0.3);
    EXPECT_EQ(player.frame(), 1u);
    EXPECT_TRUE(player.visible());
    player.playFromStart();
    EXPECT_EQ(player.shown(), 0);
}

TEST_F(BitmapAnimationTest, ShowLastFrameStopsOnTheLastFrame)
{
    player.playFromStart();
    tick.dispatch(0.3);
    player.showLastFrame();
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(tick.numListeners(), 0u);
    EXPECT_EQ(player.shown(), 2);
    EXPECT_EQ(player.frame(), 2u);
    // The time jumps from 0.3 to the last frame's start, so it agrees with the frame shown.
    EXPECT_EQ(player.animationTime, 0.75);
}

TEST_F(BitmapAnimationTest, RegistrationPointPlacesEachFrameByItsOffset)
{
    player.setX(100);
    player.setY(20);
    player.showTime(0.25);
    // Frame 1 has the offset (-10, -5), so the corner is at 100 - 10 = 90 and 20 - 5 = 15. Frame
    // 2, with the offset -20, later gives 80, while x itself stays 100.
    EXPECT_EQ(imageCorner(player), std::make_pair(90.0, 15.0));
    EXPECT_EQ(player.x(), 100);
    player.showTime(1);
    EXPECT_EQ(imageCorner(player), std::make_pair(80.0, 15.0));
    player.setX(0);
    EXPECT_EQ(imageCorner(player), std::make_pair(-20.0, 15.0));
}

TEST_F(BitmapAnimationTest, EveryHolderSeesTheRegistrationPoint)
{
    // Code that knows only the base type must see the same point. If it read the image's corner
    // instead, x would be -10 here and would change with each frame.
    platform::DisplayObject& held = player;
    player.showTime(0.25);
    EXPECT_EQ(held.x(), 0);
    EXPECT_EQ(held.y(), 0);
    // A generic mover writes through the base object: the same point the player reads.
    held.setX(30);
    held.setY(40);
    EXPECT_EQ(player.x(), 30);
    EXPECT_EQ(player.y(), 40);
    EXPECT_EQ(imageCorner(player), std::make_pair(20.0, 35.0));
    player.showTime(1);
    EXPECT_EQ(held.x(), 30);
    EXPECT_EQ(imageCorner(held), std::make_pair(10.0, 35.0));
}

TEST_F(BitmapAnimationTest, SubclassStepScalesThePlay)
{
    class Faster : public TestAnimation {
    public:
        using TestAnimation::TestAnimation;

    protected:
        // The tick must call this override: 0.25 * 3 = 0.75 reaches the last start, and so the
        // end, in a single tick.
        void update(double seconds) override { TestAnimation::update(seconds * 3); }
    };
    Faster faster { tick, packing };
    faster.use(sequence({ 0, 0.25, 0.75 }));
    int done = 0;
    auto connection = faster.animationComplete.connect([&done] { ++done; });
    faster.playFromStart();
    tick.dispatch(0.25);
    EXPECT_EQ(faster.shown(), 2);
    EXPECT_EQ(done, 1);
}

TEST(BitmapAnimation, WithoutASequenceOrWithANegativeTimeNothingHappens)
{
    Signal<double> tick;
    engine::FramePacking packing;
    TestAnimation player { tick, packing };
    // No sequence is selected yet, so these calls must neither touch frames nor start listening to
    // the tick.
    player.showFirstFrame();
    player.showLastFrame();
    player.playFromStart();
    player.showNothing();
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(tick.numListeners(), 0u);

    player.use(sequence({ 0, 0.5 }));
    // -1 lies before the first start, so no frame is found: no image appears and no play begins.
    player.showTime(-1);
    player.playFromTime(-1);
    EXPECT_EQ(player.shown(), -1);
    EXPECT_FALSE(player.playing);
    player.playFromStart();
    // A step backwards leaves the time at 0 instead of taking it to -0.25.
    tick.dispatch(-0.25);
    EXPECT_EQ(player.animationTime, 0);
}

TEST(BitmapAnimation, DestroyedWhilePlayingLeavesItsTick)
{
    Signal<double> tick;
    engine::FramePacking packing;
    {
        TestAnimation player { tick, packing };
        player.use(sequence({ 0, 0.5 }));
        // A looping play has no end of its own, so only the player's destruction can take the
        // listener off the tick.
        player.loop = true;
        player.playFromStart();
        EXPECT_EQ(tick.numListeners(), 1u);
    }
    EXPECT_EQ(tick.numListeners(), 0u);
    // Had the listener stayed, this dispatch would call into a destroyed player.
    tick.dispatch(0.1);
}

namespace {

// Whether `done` comes true while the decoding thread works; false only after half a minute.
bool comesTrue(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is polled because a use count changed by another thread is only true for the
    // moment it is read. It is tested before the deadline, so it runs at least once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

// Compressed frames are decoded ahead while playing; once stopped, only the frame shown holds
// decoded pieces, and it still shows its own pixels.
TEST(BitmapAnimation, AStoppedPlayHoldsNoFrameDecodedAheadAndShowsItsOwn)
{
    Signal<double> tick;
    engine::FramePacking packing;
    TestAnimation player { tick, packing };
    std::vector<std::shared_ptr<BitmapData>> images;
    std::vector<BitmapFrame> list;
    // Each image has its own colour, so the pixels tell the frames apart. The starts are 0, 0.5
    // and 1, taken from the list's size before the append.
    for (const std::uint32_t colour : { 0xFF112233u, 0xFF445566u, 0xFF778899u }) {
        images.push_back(std::make_shared<BitmapData>(40, 30, colour));
        list.emplace_back(0.5 * static_cast<double>(list.size()), images.back(), 0, 0);
    }
    BitmapFrames frames(std::move(list));
    // Packing comes before use(), because the player copies the frame list and would otherwise
    // hold frames without compressed data.
    packing.pack(frames, engine::FramePacking::Form::compressed);
    player.use(frames);
    // Decoded here first, the decoder takes the same pieces: their count tells who holds them.
    const std::shared_ptr<const platform::TiledImage> second = frames.frames[1].compressed->tiles();
    const std::shared_ptr<const platform::TiledImage> third = frames.frames[2].compressed->tiles();

    // Stopped on the stance, the next frame decoded ahead is dropped.
    player.playFromStart();
    // This test holds one reference, so a count above 1 means that the decoder or the player holds
    // the pieces too.
    ASSERT_TRUE(comesTrue([&] { return second.use_count() > 1; }));
    player.showFirstFrame();
    EXPECT_TRUE(comesTrue([&] { return second.use_count() == 1; }));

    // Ended on its last frame, decoded ahead, the frame stays shown by the animation alone.
    player.playFromStart();
    // The play moves on to the second frame, which makes the third the one to decode ahead.
    tick.dispatch(0.5);
    ASSERT_TRUE(comesTrue([&] { return third.use_count() > 1; }));
    tick.dispatch(0.5);
    EXPECT_FALSE(player.playing);
    ASSERT_EQ(player.tiledImage(), third);
    // Two holders remain, this test and the player; the decoder has let go.
    EXPECT_TRUE(comesTrue([&] { return third.use_count() == 2; }));
    ASSERT_EQ(third->pieces.size(), 1u);
    EXPECT_TRUE(third->pieces[0].image->equals(*images[2]));
}

TEST(BitmapMultiAnimation, PreparationKeepsNamesAndSelectionChains)
{
    Signal<double> tick;
    engine::FramePacking packing;
    BitmapMultiAnimation player { tick, packing };
    platform::TimelineClip one(1);
    platform::TimelineClip three(3, { { "end", 3 } });
    player.prepareClips({ { "one", &one }, { "three", &three } }, 30);
    // Preparing "one" again replaces it with the three-frame clip at 24 frames a second, while
    // "three" keeps the sequence made at 30. The two times below, 2 / 30 and 2 / 24, tell them
    // apart.
    player.prepareClips({ { "one", &three } }, 24);

    player.selectAnimation("three").playFromLabel("end");
    EXPECT_EQ(player.animationTime, 2 / 30.0);
    player.selectAnimation("one").showLabel("end");
    EXPECT_EQ(player.animationTime, 2 / 24.0);

    // Selecting draws nothing; a running play goes on from 0 of the selection.
    player.selectAnimation("three").playFromStart();
    // 0.04 lies between the second start, 1 / 30, and the last, 2 / 30, so the play is still
    // running when the selection changes.
    tick.dispatch(0.04);
    const auto shownBefore = player.bitmapData();
    // A frame may be held whole or in pieces, so both are compared.
    const auto tiledBefore = player.tiledImage();
    ASSERT_TRUE(shownBefore || tiledBefore);
    player.selectAnimation("three");
    EXPECT_EQ(player.animationTime, 0);
    EXPECT_EQ(player.bitmapData(), shownBefore);
    EXPECT_EQ(player.tiledImage(), tiledBefore);
    EXPECT_TRUE(player.playing);
    tick.dispatch(0.01);
    EXPECT_EQ(player.animationTime, 0.01);

    // After preparing, nothing is selected until the next selection.
    player.prepareClips({ { "two", &three } }, 30);
    player.showFirstFrame();
    EXPECT_EQ(player.animationTime, 0);
    // An unknown name selects no sequence, so the time asked for next is not taken over and stays
    // 0.
    player.selectAnimation("never");
    player.showTime(0.5);
    EXPECT_EQ(player.animationTime, 0);
    player.selectAnimation("two").showTime(0.5);
    EXPECT_EQ(player.animationTime, 0.5);
}

TEST(BitmapMultiAnimation, DeepPreparationLeavesTheSelectionPlayable)
{
    Signal<double> tick;
    engine::FramePacking packing;
    BitmapMultiAnimation player { tick, packing };
    platform::TimelineClip clip(4);
    platform::DisplayObjectContainer container;
    container.addChild(clip);
    player.prepareClips({ { "plain", &clip } }, 30);
    player.selectAnimation("plain").playFromStart();
    tick.dispatch(0.05);
    // Unlike prepareClips, this keeps the selection and its time. The play is under way at 0.05,
    // before the last start at 3 / 30, and showTime still works afterwards.
    player.prepareDeepClip("deep", container, clip, 30);
    EXPECT_EQ(player.animationTime, 0.05);
    player.showTime(1);
    EXPECT_EQ(player.animationTime, 1);
}

TEST(BitmapSprite, RegistrationPointLandsWhereAsked)
{
    platform::Shape art;
    // The art begins 40 left of its origin and 80 above it. The origin is the registration point,
    // so the corner lies at (-40, -80) while the position reads 0.
    art.graphics().fillRect(-40, -80, 10, 10, 0xFF0000);
    engine::FramePacking packing;
    BitmapSprite sprite;
    EXPECT_FALSE(sprite.smoothing());
    EXPECT_TRUE(sprite.pixelSnapping());
    sprite.init(art, 1, 1, packing);
    EXPECT_EQ(imageCorner(sprite), std::make_pair(-40.0, -80.0));
    EXPECT_EQ(sprite.x(), 0);
    EXPECT_EQ(sprite.y(), 0);
    sprite.setX(100);
    sprite.setY(50);
    EXPECT_EQ(imageCorner(sprite), std::make_pair(60.0, -30.0));
    EXPECT_EQ(sprite.x(), 100);
    EXPECT_EQ(sprite.y(), 50);
    // A second init doubles the offset with the scale and also puts the position back to 0, so a
    // caller has to place the sprite again.
    sprite.init(art, 2, 2, packing);
    EXPECT_EQ(imageCorner(sprite), std::make_pair(-80.0, -160.0));
    EXPECT_EQ(sprite.x(), 0);
}

TEST(BitmapSprite, AContainerDrawsAndMovesItByTheRegistrationPoint)
{
    platform::Shape art;
    art.graphics().fillRect(-4, -8, 2, 2, 0xFF0000);
    platform::DisplayObjectContainer holder;
    engine::FramePacking packing;
    BitmapSprite sprite;
    sprite.init(art, 1, 1, packing);
    holder.addChild(sprite);
    // Moved as a plain child, the way a container's list or a mover holds it.
    platform::DisplayObject& child = *holder.getChildAt(0);
    child.setX(10);
    child.setY(20);
    EXPECT_EQ(sprite.x(), 10);
    EXPECT_EQ(sprite.y(), 20);
    BitmapData target(16, 16);
    target.draw(holder, platform::Matrix {}, platform::RenderQuality::high);
    // The corner lands at 10 - 4 = 6 and 20 - 8 = 12, so the square covers columns 6 and 7 and
    // rows 12 and 13. The four points check its first and last pixel and the ones just outside.
    EXPECT_EQ(target.getPixel32(6, 12), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(7, 13), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(8, 14), 0u);
    EXPECT_EQ(target.getPixel32(5, 11), 0u);
}
