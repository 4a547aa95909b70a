/*
 * These tests drive the simulated advert network through the same extension classes a game would
 * use, on a clock that moves only when told. A call such as load or show goes through the
 * NativeExtensionHost to the network, which answers later through timers and status events. The
 * fixture's frame() moves the clock, fires the timers and delivers those events, so nothing is
 * logged by an advert between frames. Input goes straight to the network, whose overlay takes it
 * while an advert is up. Advert events and lifecycle changes share one log, so tests can check
 * their order against each other.
 */
#include "platform/SimulatedAdNetwork.h"

#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/mopub/MoPubBanner.h"
#include "nativeExtensions/mopub/MoPubInterstitial.h"
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"
#include "nativeExtensions/mopub/MoPubSize.h"
#include "platform/Clock.h"
#include "platform/Lifecycle.h"
#include "platform/NativeExtensionHost.h"
#include "platform/Timers.h"

#include "support/TempDirectory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::SimulatedAdNetwork;
using platform::SimulatedAdSettings;
using platform::VideoOverlay;
using zorvath::MoPubEvent;

namespace {

// The same view size goes to handleSdlEvent and to rectOf. They have to agree, or a click aimed at
// a control would land elsewhere.
constexpr double VIEW_WIDTH = 1280;
constexpr double VIEW_HEIGHT = 720;
const std::string UNIT = "video-unit";

// Takes doubles because the control rectangles are in doubles; the cast drops the fraction, as SDL
// mouse positions are whole numbers.
SDL_Event mouse(Uint32 type, double x, double y)
{
    SDL_Event event {};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<Sint32>(x);
    event.button.y = static_cast<Sint32>(y);
    return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code)
{
    SDL_Event event {};
    event.type = type;
    event.key.keysym.sym = code;
    return event;
}

// The network on a manual clock; a frame fires the due timers and then delivers the status
// words, as the loop does. Every advert event and lifecycle change goes to one log.
class SimulatedAdNetworkTest : public ::testing::Test {
protected:
    // Derived fixtures pass settings that choose only the load outcome; withDefaults then fixes
    // the times, so every fixture counts with the same numbers.
    explicit SimulatedAdNetworkTest(SimulatedAdSettings settings = {})
        : network(timers, clock, lifecycle, withDefaults(settings))
    {
        // Adverts are built with the host alone and find the network through this registration, so
        // it must come before any of them.
        network.install(host, std::string(zorvath::MoPub::EXTENSION_ID));
        activating = lifecycle.activate.connect([this] { log.emplace_back("activate"); });
        deactivating = lifecycle.deactivate.connect([this] { log.emplace_back("deactivate"); });
    }
    // This runs before any member is destroyed, so the host and the network still exist during the
    // reset.
    ~SimulatedAdNetworkTest() override { zorvath::MoPub::reset(); }

    // Overwrites the three times whatever the caller passed and leaves the other settings alone.
    // The tests rely on these values: a load is answered after 2000 ms, a video lasts 15000 ms,
    // and a late reward follows after 3000 ms.
    static SimulatedAdSettings withDefaults(SimulatedAdSettings settings)
    {
        settings.loadDelayMilliseconds = 2000;
        settings.videoMilliseconds = 15000;
        settings.lateCompletionMilliseconds = 3000;
        return settings;
    }

    // Connections are kept in the fixture because a listener hears events only while its
    // Connection lives. Tests that make an advert inside a loop clear them at the end of each
    // round, before that advert is destroyed; otherwise they would outlast it.
    void listen(zorvath::MoPubAdvert& advert)
    {
        for (const std::string_view type :
            { MoPubEvent::LOADED, MoPubEvent::LOAD_FAILED, MoPubEvent::AD_CLICKED, MoPubEvent::AD_CLOSED,
                MoPubEvent::RV_STARTED, MoPubEvent::RV_PLAYBACK_ERROR, MoPubEvent::RV_COMPLETED })
            connections.push_back(
                advert.connect(type, [this](const MoPubEvent& event) { log.push_back(event.type()); }));
    }
    // The order matters: a timer that fires in this frame can queue a status event, which is then
    // delivered in the same frame instead of the next. The default of 16 ms also counts towards
    // every delay a test measures.
    void frame(std::int64_t milliseconds = 16)
    {
        clock.advance(milliseconds);
        timers.fireDue();
        host.deliverStatusEvents();
    }
    // Hands over the log and leaves it empty, so each check sees only what happened since the last
    // one.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    // Presses and releases at the middle of the control's rectangle. It expects both to be
    // swallowed, so it may only be called while an overlay is up, but it does not need the control
    // to be offered there.
    void click(VideoOverlay::Control control)
    {
        const auto rect = VideoOverlay::rectOf(control, VIEW_WIDTH, VIEW_HEIGHT);
        const double x = rect.x + rect.width / 2;
        const double y = rect.y + rect.height / 2;
        EXPECT_TRUE(network.handleSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, x, y), VIEW_WIDTH, VIEW_HEIGHT));
        EXPECT_TRUE(network.handleSdlEvent(mouse(SDL_MOUSEBUTTONUP, x, y), VIEW_WIDTH, VIEW_HEIGHT));
    }
    // The ASSERT leaves only this helper when it fails, not the calling test. The log is emptied
    // at the end so that the LOADED event does not turn up in the caller's first check.
    void loadVideo(zorvath::MoPubRewardedVideo& video)
    {
        video.load(UNIT);
        frame(2000);
        ASSERT_TRUE(video.hasVideo(UNIT));
        takeLog();
    }
    // Listens to the video, loads it and shows it; the events of its first frame.
    std::vector<std::string> showVideo(zorvath::MoPubRewardedVideo& video)
    {
        listen(video);
        loadVideo(video);
        video.show(UNIT);
        frame();
        return takeLog();
    }

    // Declaration order matters. timers takes the clock, lifecycle takes the directory's path, and
    // the network takes timers, clock and lifecycle, so each must come after what it is built
    // from. Destruction runs the other way, so the connections go before the objects they listen
    // to.
    platform::ManualClock clock;
    platform::Timers timers { clock };
    platform::TempDirectory directory;
    platform::Lifecycle lifecycle { directory.path() };
    platform::NativeExtensionHost host;
    SimulatedAdNetwork network;
    std::vector<std::string> log;
    std::vector<platform::Connection> connections;
    platform::Connection activating;
    platform::Connection deactivating;
};

TEST_F(SimulatedAdNetworkTest, LoadAnswersOnceAfterTheDelay)
{
    zorvath::MoPubRewardedVideo video(host, UNIT);
    listen(video);
    video.load(UNIT);
    EXPECT_EQ(network.rewardedVideoState(UNIT), SimulatedAdNetwork::UnitState::loading);
    frame(1000);
    // Loading again while loading: still one answer.
    video.load(UNIT);
    // 1000 + 999 = 1999 ms since the first load, one short of the delay. The answer at 2000 shows
    // that the second load did not restart the wait, and the 5000 ms further down show that it got
    // no answer of its own at 3000.
    frame(999);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(video.hasVideo(UNIT));
    frame(1);
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.LOADED" }));
    EXPECT_TRUE(video.hasVideo(UNIT));
    EXPECT_FALSE(video.hasVideo("another-unit"));
    frame(5000);
    EXPECT_TRUE(log.empty());

    // Loading while loaded answers at once, between frames.
    video.load(UNIT);
    EXPECT_TRUE(log.empty());
    frame();
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.LOADED" }));
}

TEST_F(SimulatedAdNetworkTest, TheNextLoadEndsAsAnsweredAndTheOneAfterAsTheSettingsSay)
{
    using Answer = SimulatedAdNetwork::LoadAnswer;
    // at is the moment the answer is due: the log must be empty 1 ms before it and hold exactly
    // these events on it. A late answer comes at 8000 instead of 2000, and for none the log is
    // still empty after 60000.
    const struct {
        Answer answer;
        std::int64_t at;
        std::vector<std::string> events;
    } cases[] = {
        { Answer::loaded, 2000, { "MoPubEvent.LOADED" } },
        { Answer::failed, 2000, { "MoPubEvent.LOAD_FAILED" } },
        { Answer::none, 60000, {} },
        { Answer::late, 8000, { "MoPubEvent.LOADED" } },
    };
    for (const auto& c : cases) {
        // Each case has its own unit, so what one leaves behind, such as a load that got no
        // answer, cannot affect the next.
        const std::string unit = "unit-" + std::to_string(static_cast<int>(c.answer));
        zorvath::MoPubRewardedVideo video(host, unit);
        listen(video);
        network.answerNextLoad(c.answer);
        video.load(unit);
        frame(c.at - 1);
        EXPECT_TRUE(takeLog().empty()) << unit;
        frame(1);
        EXPECT_EQ(takeLog(), c.events) << unit;
        connections.clear();
    }
    // Only the next load: the one after follows the settings again.
    zorvath::MoPubRewardedVideo video(host, UNIT);
    listen(video);
    // The first load after this uses up the answer even though it is for a different unit, so the
    // load of UNIT succeeds after the normal delay.
    network.answerNextLoad(Answer::none);
    video.load("another-unit");
    video.load(UNIT);
    frame(2000);
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.LOADED" }));
}

TEST_F(SimulatedAdNetworkTest, ShowSendsStartedAndCoversTheWindowOnlyBetweenFrames)
{
    zorvath::MoPubRewardedVideo video(host, UNIT);
    listen(video);
    loadVideo(video);

    video.show(UNIT);
    // show takes effect in two steps. The loaded video is used up and the overlay exists at once,
    // but the lifecycle change and the started event wait for the next frame, so a game is not
    // deactivated in the middle of its own call.
    EXPECT_FALSE(video.hasVideo(UNIT));
    EXPECT_TRUE(lifecycle.isActive());
    EXPECT_TRUE(log.empty());
    ASSERT_NE(network.overlay(), nullptr);
    EXPECT_EQ(network.overlay()->secondsLeft(), 15);
    frame();
    // The deactivation comes from the first half of the frame and the advert's event from the
    // delivery after it, hence this order.
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "deactivate", "MoPubEvent.RV_STARTED" }));
    EXPECT_FALSE(lifecycle.isActive());
    EXPECT_EQ(network.rewardedVideoState(UNIT), SimulatedAdNetwork::UnitState::showing);
    frame(1000);
    // 1016 ms have passed since show, and 14 of the 15 whole seconds are still counted.
    EXPECT_EQ(network.overlay()->secondsLeft(), 14);
}

TEST_F(SimulatedAdNetworkTest, EveryEndingOfAShownVideo)
{
    // Each act ends the video in its own way. The reward event comes only from the countdown and
    // from watching to the end, and then before AD_CLOSED. The back key counts as closing early.
    // In all cases the application is active again before the first advert event arrives.
    const struct {
        const char* name;
        std::function<void()> act;
        std::vector<std::string> events;
    } cases[] = {
        { "countdown runs out", [this] { frame(15000); },
            { "activate", "MoPubEvent.RV_COMPLETED", "MoPubEvent.AD_CLOSED" } },
        { "watch to the end", [this] { click(VideoOverlay::Control::watchToEnd); },
            { "activate", "MoPubEvent.RV_COMPLETED", "MoPubEvent.AD_CLOSED" } },
        { "closed early", [this] { click(VideoOverlay::Control::close); }, { "activate", "MoPubEvent.AD_CLOSED" } },
        { "back key",
            [this] { EXPECT_TRUE(network.handleSdlEvent(key(SDL_KEYDOWN, SDLK_ESCAPE), VIEW_WIDTH, VIEW_HEIGHT)); },
            { "activate", "MoPubEvent.AD_CLOSED" } },
        { "closed, reward late", [this] { click(VideoOverlay::Control::closeRewardLate); },
            { "activate", "MoPubEvent.AD_CLOSED" } },
    };
    for (const auto& c : cases) {
        zorvath::MoPubRewardedVideo video(host, UNIT);
        EXPECT_EQ(showVideo(video), (std::vector<std::string> { "deactivate", "MoPubEvent.RV_STARTED" })) << c.name;

        c.act();
        // Delivers the events of an ending caused by input. The countdown case has already run a
        // frame of its own, and its events simply stay in the log until taken.
        frame();
        EXPECT_EQ(takeLog(), c.events) << c.name;
        EXPECT_EQ(network.overlay(), nullptr) << c.name;
        EXPECT_TRUE(lifecycle.isActive()) << c.name;
        // Back to idle, so the next round can load the same unit again.
        EXPECT_EQ(network.rewardedVideoState(UNIT), SimulatedAdNetwork::UnitState::idle) << c.name;

        // With the frame above, 16 + 2999 + 1 = 3016 ms have passed since the click, enough for
        // the late reward at 3000. The other endings must stay silent over the same time, which
        // shows that no reward comes twice or after an early close.
        frame(2999);
        const std::vector<std::string> late = std::string(c.name) == "closed, reward late"
            ? std::vector<std::string> { "MoPubEvent.RV_COMPLETED" }
            : std::vector<std::string> {};
        frame(1);
        EXPECT_EQ(takeLog(), late) << c.name;
        connections.clear();
    }
}

TEST_F(SimulatedAdNetworkTest, AFailedPlaybackReportsAtOnceAndClosesOnlyWhenDismissedOrAfterAWhile)
{
    // Two ways to leave a failed video. In the second nothing is pressed: the two short frames of
    // the body and this one add up to 16 + 16 + 3984 = 4016 ms since the failure, by which time
    // the overlay has to close without help.
    const struct {
        const char* name;
        std::function<void()> close;
    } cases[] = {
        { "dismissed", [this] { click(VideoOverlay::Control::close); } },
        { "by itself", [this] { frame(4000 - 16); } },
    };
    for (const auto& c : cases) {
        zorvath::MoPubRewardedVideo video(host, UNIT);
        showVideo(video);

        click(VideoOverlay::Control::fail);
        frame();
        EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.RV_PLAYBACK_ERROR" })) << c.name;
        // The error is reported at once but the overlay stays up and the application stays
        // inactive; AD_CLOSED comes only with the closing.
        ASSERT_NE(network.overlay(), nullptr) << c.name;
        EXPECT_TRUE(network.overlay()->failed()) << c.name;
        EXPECT_EQ(network.overlay()->controls(), std::vector<VideoOverlay::Control> { VideoOverlay::Control::close });
        EXPECT_FALSE(lifecycle.isActive()) << c.name;
        // A failed video earns nothing, whatever is pressed.
        network.overlay()->choose(VideoOverlay::Control::watchToEnd);
        frame();
        EXPECT_TRUE(takeLog().empty()) << c.name;

        c.close();
        frame();
        EXPECT_EQ(takeLog(), (std::vector<std::string> { "activate", "MoPubEvent.AD_CLOSED" })) << c.name;
        EXPECT_EQ(network.overlay(), nullptr) << c.name;
        // Longer than both the wait for closing by itself and the late reward, so a timer left
        // over from either would show up here as an extra event.
        frame(5000);
        EXPECT_TRUE(takeLog().empty()) << c.name;
        connections.clear();
    }
}

TEST_F(SimulatedAdNetworkTest, ShowWithNothingLoadedIsAPlaybackErrorAndKeepsTheApplicationActive)
{
    zorvath::MoPubRewardedVideo video(host, UNIT);
    listen(video);
    video.show(UNIT);
    frame();
    // The error is the only event: no deactivation, no start and no AD_CLOSED, as nothing was ever
    // put on the screen.
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.RV_PLAYBACK_ERROR" }));
    EXPECT_EQ(network.overlay(), nullptr);

    // Still loading is no better.
    video.load(UNIT);
    video.show(UNIT);
    // Just 16 ms pass, so the load is still waiting and its answer does not mix with the error.
    frame();
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.RV_PLAYBACK_ERROR" }));
    EXPECT_TRUE(lifecycle.isActive());
}

TEST_F(SimulatedAdNetworkTest, AnEndBeforeTheWindowWasCoveredLeavesTheLifecycleAlone)
{
    zorvath::MoPubRewardedVideo video(host, UNIT);
    listen(video);
    loadVideo(video);
    video.show(UNIT);
    // Input of the next frame comes before its timers.
    network.handleSdlEvent(key(SDL_KEYDOWN, SDLK_ESCAPE), VIEW_WIDTH, VIEW_HEIGHT);
    // This frame would have covered the window. As the video has already ended, there must be no
    // deactivate, and no activate without one before it, while the advert still reports both its
    // start and its close.
    frame();
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.RV_STARTED", "MoPubEvent.AD_CLOSED" }));
    EXPECT_TRUE(lifecycle.isActive());
}

TEST_F(SimulatedAdNetworkTest, TheOverlaySwallowsInputOnlyWhileItIsUp)
{
    zorvath::MoPubRewardedVideo video(host, UNIT);
    listen(video);
    // Before anything is shown the network returns false, which leaves the input to the rest of
    // the program.
    EXPECT_FALSE(network.handleSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), VIEW_WIDTH, VIEW_HEIGHT));
    EXPECT_FALSE(network.handleSdlEvent(key(SDL_KEYDOWN, SDLK_LEFT), VIEW_WIDTH, VIEW_HEIGHT));
    loadVideo(video);
    video.show(UNIT);
    frame();
    takeLog();

    // Keys that mean nothing to the overlay are swallowed too, so the game behind it does not
    // react to them.
    EXPECT_TRUE(network.handleSdlEvent(key(SDL_KEYDOWN, SDLK_LEFT), VIEW_WIDTH, VIEW_HEIGHT));
    EXPECT_TRUE(network.handleSdlEvent(key(SDL_KEYUP, SDLK_LEFT), VIEW_WIDTH, VIEW_HEIGHT));
    SDL_Event resize {};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_RESIZED;
    // Window events pass through even with the overlay up, because the program still has to follow
    // a change of size.
    EXPECT_FALSE(network.handleSdlEvent(resize, VIEW_WIDTH, VIEW_HEIGHT));

    // Pressed on one control, released on another: nothing.
    const auto fail = VideoOverlay::rectOf(VideoOverlay::Control::fail, VIEW_WIDTH, VIEW_HEIGHT);
    const auto close = VideoOverlay::rectOf(VideoOverlay::Control::close, VIEW_WIDTH, VIEW_HEIGHT);
    EXPECT_TRUE(network.handleSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, fail.x + 1, fail.y + 1), VIEW_WIDTH, VIEW_HEIGHT));
    EXPECT_TRUE(network.handleSdlEvent(mouse(SDL_MOUSEBUTTONUP, close.x + 1, close.y + 1), VIEW_WIDTH, VIEW_HEIGHT));
    // A click on the picture itself.
    EXPECT_TRUE(network.handleSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 640, 300), VIEW_WIDTH, VIEW_HEIGHT));
    EXPECT_TRUE(network.handleSdlEvent(mouse(SDL_MOUSEBUTTONUP, 640, 300), VIEW_WIDTH, VIEW_HEIGHT));
    frame();
    // One event for both pairs: the press and release on different controls chose neither, and the
    // click on the picture counted as a click on the advert. The overlay stays up after it.
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.AD_CLICKED" }));
    ASSERT_NE(network.overlay(), nullptr);

    click(VideoOverlay::Control::close);
    // The closing click gives the input back straight away, without waiting for a frame.
    EXPECT_FALSE(network.handleSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 10), VIEW_WIDTH, VIEW_HEIGHT));
}

TEST_F(SimulatedAdNetworkTest, ControlsScaleWithTheViewAndStayApart)
{
    // A landscape view, a portrait one and a large one. The lower limit on a control's height
    // follows the shorter side: 36, 24 and 72.
    for (const auto& [width, height] :
        { std::pair { 1280.0, 720.0 }, std::pair { 480.0, 800.0 }, std::pair { 2960.0, 1440.0 } }) {
        const VideoOverlay::Control controls[] = { VideoOverlay::Control::close, VideoOverlay::Control::watchToEnd,
            VideoOverlay::Control::closeRewardLate, VideoOverlay::Control::fail };
        for (const auto control : controls) {
            const auto rect = VideoOverlay::rectOf(control, width, height);
            EXPECT_GE(rect.x, 0);
            EXPECT_GE(rect.y, 0);
            EXPECT_LE(rect.x + rect.width, width);
            EXPECT_LE(rect.y + rect.height, height);
            EXPECT_GE(rect.height, std::min(width, height) / 20);
            for (const auto other : controls) {
                if (other == control)
                    continue;
                const auto b = VideoOverlay::rectOf(other, width, height);
                // Two rectangles overlap when each starts before the other ends on both axes. The
                // comparisons are strict, so controls that merely touch are accepted.
                const bool overlap = rect.x < b.x + b.width && b.x < rect.x + rect.width && rect.y < b.y + b.height
                    && b.y < rect.y + rect.height;
                EXPECT_FALSE(overlap) << width << " x " << height;
            }
        }
    }
}

TEST_F(SimulatedAdNetworkTest, FullScreenAdvertLoadsShowsAndClosesWithOnlyAClose)
{
    zorvath::MoPubInterstitial interstitial(host, "full-unit");
    listen(interstitial);
    // With nothing loaded, show returns false here, unlike the rewarded video, which reports a
    // playback error as an event.
    EXPECT_FALSE(interstitial.show());
    interstitial.load();
    frame(2000);
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.LOADED" }));
    EXPECT_TRUE(interstitial.isReady());

    EXPECT_TRUE(interstitial.show());
    EXPECT_FALSE(interstitial.isReady());
    ASSERT_NE(network.overlay(), nullptr);
    EXPECT_EQ(network.overlay()->kind(), VideoOverlay::Kind::fullScreenAdvert);
    frame();
    // An interstitial has no started event. The fixture listens for RV_STARTED as well, so one
    // sent by mistake would be in this log.
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "deactivate" }));
    // Only the close control is there.
    click(VideoOverlay::Control::fail);
    // Four times the length of a video, to show that this kind has no countdown and does not close
    // by itself. The click before it is swallowed but has no effect.
    frame(60000);
    EXPECT_TRUE(log.empty());
    click(VideoOverlay::Control::close);
    frame();
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "activate", "MoPubEvent.AD_CLOSED" }));
    // One load is good for one showing, so a second show needs another load first.
    EXPECT_FALSE(interstitial.show());
}

TEST_F(SimulatedAdNetworkTest, BannerClosesOnlyAfterAClick)
{
    zorvath::MoPubBanner banner(host, "banner-unit", zorvath::MoPubSize::mediumRectangle);
    listen(banner);
    // The width follows from the size chosen at construction, while the creative's own measures
    // stay 0 until a load has succeeded.
    EXPECT_EQ(banner.width(), 300);
    EXPECT_EQ(banner.creativeWidth(), 0);
    banner.setY(40);
    EXPECT_EQ(banner.y(), 40);
    banner.load();
    frame(2000);
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.LOADED" }));
    EXPECT_EQ(banner.creativeHeight(), 250);
    banner.show();
    // A banner on the screen is silent and, unlike the other two kinds, leaves the application
    // active until it is clicked.
    frame(60000);
    EXPECT_TRUE(log.empty());

    network.clickBanner();
    frame();
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "deactivate", "MoPubEvent.AD_CLICKED" }));
    // The click sent the application to the background. 2000 ms later it is active again, and only
    // then does the banner report AD_CLOSED.
    frame(2000);
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "activate", "MoPubEvent.AD_CLOSED" }));
}

TEST_F(SimulatedAdNetworkTest, AnswersTheScaleFactorOfItsSettings)
{
    // The fixture does not set a scale factor, so this is the value SimulatedAdSettings starts
    // with, asked for through the host.
    EXPECT_EQ(zorvath::MoPub::adScaleFactor(host), 1.0);
}

// The base fixture with every load failing; the delay is still the 2000 ms that withDefaults sets.
class FailingNetworkTest : public SimulatedAdNetworkTest {
protected:
    FailingNetworkTest()
        : SimulatedAdNetworkTest(SimulatedAdSettings { .loadOutcome = SimulatedAdSettings::LoadOutcome::failure })
    { }
};

TEST_F(FailingNetworkTest, LoadFailsAfterTheDelayAndMayBeTriedAgain)
{
    zorvath::MoPubRewardedVideo video(host, UNIT);
    zorvath::MoPubInterstitial interstitial(host, "full-unit");
    listen(video);
    listen(interstitial);
    video.load(UNIT);
    interstitial.load();
    frame(2000);
    // One failure for each advert, both in the same frame, as the two loads were started at the
    // same time.
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.LOAD_FAILED", "MoPubEvent.LOAD_FAILED" }));
    EXPECT_FALSE(video.hasVideo(UNIT));
    // A failure must not leave the unit stuck as loading, or this second load would get no answer.
    video.load(UNIT);
    frame(2000);
    EXPECT_EQ(takeLog(), (std::vector<std::string> { "MoPubEvent.LOAD_FAILED" }));
}

// The base fixture with loads that get no answer, neither success nor failure.
class SilentNetworkTest : public SimulatedAdNetworkTest {
protected:
    SilentNetworkTest()
        : SimulatedAdNetworkTest(SimulatedAdSettings { .loadOutcome = SimulatedAdSettings::LoadOutcome::none })
    { }
};

TEST_F(SilentNetworkTest, LoadIsNeverAnswered)
{
    zorvath::MoPubRewardedVideo video(host, UNIT);
    listen(video);
    video.load(UNIT);
    // An hour of clock time in one step, and another after the second load, far beyond every delay
    // used here.
    frame(3600000);
    video.load(UNIT);
    frame(3600000);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(video.hasVideo(UNIT));
    // No timer may be left waiting for an answer that will not come.
    EXPECT_EQ(timers.size(), 0u);
}

TEST(SimulatedAdSettings, OutcomesByName)
{
    EXPECT_EQ(SimulatedAdSettings::outcomeNamed("success"), SimulatedAdSettings::LoadOutcome::success);
    EXPECT_EQ(SimulatedAdSettings::outcomeNamed("failure"), SimulatedAdSettings::LoadOutcome::failure);
    EXPECT_EQ(SimulatedAdSettings::outcomeNamed("none"), SimulatedAdSettings::LoadOutcome::none);
    // Names are matched exactly, including case. An unknown one gives nullopt rather than a
    // default outcome, so the caller has to deal with it.
    EXPECT_EQ(SimulatedAdSettings::outcomeNamed("Success"), std::nullopt);
}

} // namespace
