/*
 * Steps an application by hand and reads back, from one shared log, the order in which its parts
 * ran. Hooks, timers, sound and extension listeners append words to that log, so a single
 * comparison checks both what ran and when. Time moves by a manual clock, while input goes through
 * SDL's real event queue, which the whole process shares. Each test therefore builds the
 * application first, empties that queue, and then pushes its own events before calling step().
 */
#include "platform/Application.h"

#include "platform/ErrorBoundary.h"
#include "platform/Lifecycle.h"
#include "platform/Timers.h"
#include "support/RecordingSoundDevice.h"
#include "support/ScriptedExtensionHost.h"
#include "support/TempDirectory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Application;
using platform::UncaughtError;

namespace {

const std::string EXTENSION = "com.example.ads";

// A headless application: real SDL events, a manual clock, recording and scripted services.
class ApplicationTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the timers and the sound device
    // take the clock, so it comes before them, and the connection comes last, so it goes before
    // the boundary and the list its callback writes to.
    platform::TempDirectory dir;
    platform::ManualClock clock;
    platform::Timers timers { clock };
    platform::RecordingSoundDevice sound { clock };
    platform::ScriptedExtensionHost extensions;
    platform::Lifecycle lifecycle { dir.path() };
    platform::ErrorBoundary boundary;
    std::vector<std::string> log;
    std::vector<UncaughtError> errors;
    platform::Connection errorListening
        = boundary.uncaughtError.connect([this](const UncaughtError& error) { errors.push_back(error); });

    Application::Hooks hooks()
    {
        return Application::Hooks {
            [this](const SDL_Event& event) { log.push_back(event.type == SDL_KEYDOWN ? "key" : "event"); },
            [this] { log.push_back("frame"); },
            [this] { log.push_back("render"); },
        };
    }

    static void push(Uint32 type)
    {
        // Zeroed, so that fields a test does not set hold no stray values; SDL copies the event
        // into its queue, so a local one will do. A failed ASSERT here leaves push() but not the
        // test that called it.
        SDL_Event event {};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void SetUp() override { extensions.addExtension(EXTENSION); }
};

TEST_F(ApplicationTest, RunsEachFramesWorkInOrder)
{
    Application app(lifecycle, timers, sound, extensions, boundary, hooks());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const auto context = extensions.createContext(EXTENSION, "banner");
    auto status = context->status.connect([&](const platform::StatusEvent& e) { log.push_back(e.level); });
    auto completion = sound.soundComplete.connect([&](platform::SoundChannel) { log.push_back("complete"); });
    auto pcm = std::make_shared<platform::PcmSound>();
    pcm->samples.assign(441 * 2, 0);
    sound.play(pcm, 0, 1, 1);
    timers.schedule(5, [&] { log.push_back("timer"); });
    extensions.injectStatus(EXTENSION, "banner", "bannerLoaded");
    push(SDL_KEYDOWN);
    // The 10 passes the timer's delay of 5 and lets the sound finish, so both are due in the first
    // step.
    clock.advance(10);

    ASSERT_TRUE(app.step());
    EXPECT_EQ(log, (std::vector<std::string> { "key", "timer", "complete", "bannerLoaded", "frame", "render" }));
    log.clear();
    // Nothing is queued or due any more: the timer and the completion came once, so just the hooks
    // run.
    ASSERT_TRUE(app.step());
    EXPECT_EQ(log, (std::vector<std::string> { "frame", "render" }));
    EXPECT_EQ(app.frameCount(), 2u);
}

TEST_F(ApplicationTest, AnErrorDropsOnlyTheRestOfItsDispatch)
{
    int frames = 0;
    Application::Hooks throwing = hooks();
    throwing.onFrame = [&] {
        ++frames;
        if (frames == 1)
            throw platform::Error("frame failed", 1009);
        log.push_back("frame");
    };
    throwing.onSdlEvent = [&](const SDL_Event&) { throw std::runtime_error("input failed"); };
    Application app(lifecycle, timers, sound, extensions, boundary, throwing);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // An int is no std::exception, so the boundary has to catch whatever is thrown; the timer
    // after it still runs.
    timers.schedule(0, [] { throw 7; });
    timers.schedule(0, [&] { log.push_back("timer"); });
    push(SDL_KEYDOWN);
    push(SDL_KEYUP);

    ASSERT_TRUE(app.step());
    EXPECT_EQ(log, (std::vector<std::string> { "timer", "render" }));
    // Two for the key events, one for the timer, one for the frame, in the order they were thrown.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].kind, UncaughtError::Kind::Other);
    EXPECT_EQ(errors[0].message, "input failed");
    EXPECT_EQ(errors[2].kind, UncaughtError::Kind::Other);
    EXPECT_EQ(errors[3].kind, UncaughtError::Kind::Error);
    EXPECT_EQ(errors[3].errorID, 1009);

    log.clear();
    ASSERT_TRUE(app.step());
    EXPECT_EQ(log, (std::vector<std::string> { "frame", "render" }));
}

TEST_F(ApplicationTest, ACloseRequestEndsTheLoopBeforeTheFrame)
{
    Application app(lifecycle, timers, sound, extensions, boundary, hooks());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    push(SDL_QUIT);
    push(SDL_KEYDOWN);
    EXPECT_FALSE(app.step());
    // The close request itself reaches the hook as "event"; the key queued behind it does not.
    EXPECT_EQ(log, std::vector<std::string> { "event" });
    EXPECT_FALSE(app.step());
    app.run();
    EXPECT_EQ(app.frameCount(), 0u);
}

TEST_F(ApplicationTest, WindowEventsReachTheLifecycleAndTheDisplay)
{
    Application app(lifecycle, timers, sound, extensions, boundary, hooks());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto onDeactivate = lifecycle.deactivate.connect([&] { log.push_back("deactivate"); });
    // push() sets just the type, and a window event needs its subtype as well.
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    ASSERT_TRUE(app.step());
    EXPECT_EQ(log, (std::vector<std::string> { "deactivate", "event", "frame", "render" }));
}

} // namespace
