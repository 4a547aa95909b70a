/*
 * Drives a TickProvider by hand, with a manual clock and an enterFrame signal dispatched by the
 * test, and checks which ticks go out and with how many seconds. Within a frame the absolute tick
 * comes first with the real elapsed time, then the fixed tick with that time capped, then the
 * scaled tick with the capped time multiplied by speedAdjust. While paused, just the absolute tick
 * is sent. The clock has to be set before the dispatch, because elapsed time is the difference
 * between readings.
 */
#include "engine/events/TickProvider.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::TickProvider;

// Records every tick it hears, tagged with the tick's name; hooks act from inside a tick.
struct Listener : platform::Subscriber {
    void onAbsolute(double s)
    {
        heard.push_back({ 'a', s });
        if (atAbsolute)
            atAbsolute();
    }
    void onFixed(double s)
    {
        heard.push_back({ 'f', s });
        if (atFixed)
            atFixed();
    }
    void onScaled(double s) { heard.push_back({ 's', s }); }

    struct Heard {
        char tick;
        double seconds;
        // Compares the doubles exactly, so expected values are written with the same arithmetic,
        // such as 20 / 1000.0.
        friend bool operator==(const Heard&, const Heard&) = default;
    };
    std::vector<Heard> heard;
    std::function<void()> atAbsolute;
    std::function<void()> atFixed;
};

class TickProviderTest : public testing::Test {
protected:
    TickProviderTest()
    {
        ticks.addAbsolute(&listener, &Listener::onAbsolute);
        ticks.addFixed(&listener, &Listener::onFixed);
        ticks.add(&listener, &Listener::onScaled);
    }

    // One frame at the given clock reading; gives what the listener heard in it.
    std::vector<Listener::Heard> frameAt(std::int64_t milliseconds)
    {
        // The list is cleared before the dispatch, so the result holds this frame alone: index 0
        // is absolute, 1 fixed and 2 scaled when nothing is paused.
        clock.set(milliseconds);
        listener.heard.clear();
        enterFrame.dispatch();
        return listener.heard;
    }

    // The signal and the clock are declared before ticks because its initializer uses both, and
    // members are built in declaration order.
    platform::Signal<> enterFrame;
    platform::ManualClock clock;
    TickProvider ticks { enterFrame, clock };
    Listener listener;
};

TEST_F(TickProviderTest, SendsNothingBeforeStart)
{
    EXPECT_TRUE(frameAt(20).empty());
    EXPECT_EQ(ticks.speedAdjust, 1);
    EXPECT_EQ(ticks.maximumFrameTime, 0.05);
    EXPECT_FALSE(ticks.paused);
}

TEST_F(TickProviderTest, WorkedExampleWithCapAndPause)
{
    ticks.speedAdjust = 1.1;
    clock.set(100);
    ticks.start();

    struct Frame {
        std::int64_t clock;
        bool paused;
        double absolute;
        std::optional<double> fixed;
    };
    // The clock starts at 100, so the reading of 280 follows 160 by 120 ms: absolute 0.12, fixed
    // cut to 0.05, scaled 1.1 * 0.05 = 0.055. After the pause, 920 yields 20 ms counted from 900,
    // with none of the paused time made up.
    const Frame frames[] = {
        { 120, false, 20 / 1000.0, 20 / 1000.0 },
        { 160, false, 40 / 1000.0, 40 / 1000.0 },
        { 280, false, 120 / 1000.0, 0.05 },
        { 300, true, 20 / 1000.0, std::nullopt },
        { 900, true, 600 / 1000.0, std::nullopt },
        { 920, false, 20 / 1000.0, 20 / 1000.0 },
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.clock);
        ticks.paused = f.paused;
        std::vector<Listener::Heard> expected { { 'a', f.absolute } };
        if (f.fixed) {
            expected.push_back({ 'f', *f.fixed });
            expected.push_back({ 's', 1.1 * *f.fixed });
        }
        EXPECT_EQ(frameAt(f.clock), expected);
    }
}

TEST_F(TickProviderTest, CapsOnlyFramesLongerThanTheMaximum)
{
    ticks.start();
    // Exactly 50 ms equals the maximum and passes unchanged; the 51 ms of the next frame are the
    // first to be cut.
    EXPECT_EQ(frameAt(50)[1].seconds, 0.05);
    const auto longer = frameAt(101);
    EXPECT_EQ(longer[0].seconds, 51 / 1000.0);
    EXPECT_EQ(longer[1].seconds, 0.05);

    // The scaled tick is not capped again.
    ticks.speedAdjust = 1.12;
    EXPECT_EQ(frameAt(301)[2].seconds, 1.12 * 0.05);
    EXPECT_GT(1.12 * 0.05, ticks.maximumFrameTime);
}

// The pause flag has to be read after the absolute listeners have run, so one of them can still
// hold back the fixed and scaled ticks.
TEST_F(TickProviderTest, PauseFromAnAbsoluteListenerHoldsBackTheSameFrame)
{
    ticks.start();
    listener.atAbsolute = [&] { ticks.pause(); };
    EXPECT_EQ(frameAt(20).size(), 1u);
}

// By the time fixed listeners run, the pause has already been checked: the scaled tick still
// follows, making 3, and the next frame sends 1.
TEST_F(TickProviderTest, PauseFromAFixedListenerTakesEffectNextFrame)
{
    ticks.start();
    listener.atFixed = [&] { ticks.pause(); };
    EXPECT_EQ(frameAt(20).size(), 3u);
    EXPECT_EQ(frameAt(40).size(), 1u);
}

TEST_F(TickProviderTest, SpeedAdjustFromAFixedListenerScalesTheSameFrame)
{
    ticks.start();
    listener.atFixed = [&] { ticks.speedAdjust = 2; };
    const auto heard = frameAt(31);
    // speedAdjust is read after the fixed tick, so 31 ms goes out scaled as 0.062 in the very
    // frame that changed it.
    EXPECT_EQ(heard[2].seconds, 2 * (31 / 1000.0));
}

TEST_F(TickProviderTest, FirstTickAfterALongPauseCarriesOneFrame)
{
    ticks.start();
    ticks.pause();
    // Pausing twice needs a single resume, so pauses are not counted.
    ticks.pause();
    double pausedTotal = 0;
    for (std::int64_t t = 1000; t <= 30000; t += 1000) {
        const auto heard = frameAt(t);
        ASSERT_EQ(heard.size(), 1u);
        pausedTotal += heard[0].seconds;
    }
    EXPECT_EQ(pausedTotal, 30);

    ticks.resume();
    EXPECT_EQ(frameAt(30020), (std::vector<Listener::Heard> { { 'a', 0.02 }, { 'f', 0.02 }, { 's', 0.02 } }));
}

TEST_F(TickProviderTest, StartClearsPauseAndReadsTheClockAfresh)
{
    ticks.pause();
    clock.set(500);
    ticks.start();
    EXPECT_EQ(frameAt(520).size(), 3u);

    // A second start must neither subscribe twice, which would give 6 ticks, nor keep the old
    // reading, which would give 490 ms instead of 10.
    ticks.start();
    clock.set(1000);
    ticks.start();
    const auto heard = frameAt(1010);
    ASSERT_EQ(heard.size(), 3u) << "started twice still ticks once";
    EXPECT_EQ(heard[0].seconds, 10 / 1000.0);
}

TEST_F(TickProviderTest, StopEndsTicksAndKeepsSettings)
{
    ticks.start();
    ticks.speedAdjust = 1.5;
    ticks.stop();
    EXPECT_TRUE(frameAt(20).empty());
    EXPECT_EQ(ticks.speedAdjust, 1.5);

    // The clock still reads 20 from the stopped frame, so the next frame at 40 lasts 20 ms and its
    // scaled tick is 1.5 * 0.02.
    ticks.start();
    EXPECT_EQ(frameAt(40)[2].seconds, 1.5 * 0.02);
}

TEST_F(TickProviderTest, TicksGoOutInOrderAcrossListeners)
{
    Listener second;
    ticks.addAbsolute(&second, &Listener::onAbsolute);
    ticks.addFixed(&second, &Listener::onFixed);
    ticks.add(&second, &Listener::onScaled);
    // A second add of the same listener is ignored.
    ticks.add(&listener, &Listener::onScaled);
    std::string order;
    listener.atAbsolute = [&] { order += "a1"; };
    second.atAbsolute = [&] { order += "a2"; };
    listener.atFixed = [&] { order += "f1"; };
    second.atFixed = [&] { order += "f2"; };
    ticks.start();

    const auto heard = frameAt(20);

    // Every absolute listener is served before the first fixed one, and listeners of one tick are
    // called in the order they were added.
    EXPECT_EQ(order, "a1a2f1f2");
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(second.heard.size(), 3u);
    ticks.remove(&listener, &Listener::onScaled);
    EXPECT_EQ(frameAt(40).size(), 2u);
}

TEST_F(TickProviderTest, ThrowingListenerEndsThatFrameOnly)
{
    ticks.start();
    listener.atFixed = [] { throw std::runtime_error("listener failed"); };
    // Dispatched directly instead of through frameAt, so the throw can be caught around the
    // dispatch alone.
    clock.set(20);
    EXPECT_THROW(enterFrame.dispatch(), std::runtime_error);
    EXPECT_EQ(listener.heard.size(), 2u) << "the scaled tick of that frame is dropped";

    listener.atFixed = nullptr;
    // 10 ms, not 30: the reading at 20 was stored before the listener threw.
    EXPECT_EQ(frameAt(30)[0].seconds, 10 / 1000.0);
}

TEST_F(TickProviderTest, SignalsAreHandedOutForComponentsToSubscribe)
{
    Listener component;
    ticks.fixedTick().add(&component, &Listener::onFixed);
    ticks.start();
    frameAt(20);
    EXPECT_EQ(component.heard.size(), 1u);
    // Each call must return the same signal, or a component could subscribe to one that is not
    // dispatched.
    EXPECT_EQ(&ticks.tick(), &ticks.tick());
    EXPECT_NE(&ticks.tick(), &ticks.absoluteTick());
}

} // namespace
