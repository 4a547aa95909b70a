/*
 * Drives a rewarded video from loading to closing through the application loop, on a manual clock.
 * The fixture installs a simulated network in the extension host and builds the ad manager on that
 * host. Event and lifecycle callbacks append to one shared log, which the test compares and clears
 * stage by stage. Time moves when step() advances the clock, so a delay passes as a number of 16
 * ms frames.
 */
#include "display/AdManager.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/Application.h"
#include "platform/ErrorBoundary.h"
#include "platform/Lifecycle.h"
#include "platform/NativeExtensionHost.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/Timers.h"

#include "data/StorageFixture.h"
#include "support/RecordingSoundDevice.h"
#include "support/TempDirectory.h"

#include "config/ScreenSize.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using zorvath::MoPubEvent;

namespace {

// The whole road of a rewarded video through the real loop: the game's calls made inside a
// frame, the network's answers and the lifecycle changes between frames.
class SimulatedAdvertLoopTest : public testing::Test {
protected:
    SimulatedAdvertLoopTest()
    {
        zorvath::ScreenSize::init(1280, 720, nullptr);
        // The network goes in under MoPub's extension id before the manager is built on the same
        // host, and the stores must be open before statsStore is dereferenced.
        network.install(extensions, std::string(zorvath::MoPub::EXTENSION_ID));
        storage.open();
        manager = std::make_unique<zorvath::AdManager>(*storage.stores->statsStore, extensions);
        for (const std::string_view type :
            { MoPubEvent::LOADED, MoPubEvent::RV_STARTED, MoPubEvent::RV_COMPLETED, MoPubEvent::AD_CLOSED })
            connections.push_back(manager->rewardedVideo()->connect(
                type, [this](const MoPubEvent& event) { log.push_back(event.type()); }));
        connections.push_back(lifecycle.deactivate.connect([this] { log.emplace_back("deactivate"); }));
        connections.push_back(lifecycle.activate.connect([this] { log.emplace_back("activate"); }));
    }
    ~SimulatedAdvertLoopTest() override
    {
        // Reset by hand so that the manager is gone before the two static resets; as a member it
        // would otherwise last until after this body.
        manager.reset();
        zorvath::MoPub::reset();
        zorvath::ScreenSize::reset();
    }

    // One frame 16 ms after the last, running `inFrame` (the game's work) in its frame event.
    void step(std::function<void()> inFrame = nullptr)
    {
        clock.advance(16);
        // Replaces the previous frame's work even when none is given, so a load or show request
        // runs in one frame and is not repeated by the plain steps after it.
        work = std::move(inFrame);
        ASSERT_TRUE(application.step());
    }

    zorvath_storage_test::StorageFixture storage;
    platform::TempDirectory dir;
    platform::ManualClock clock;
    platform::Timers timers { clock };
    platform::RecordingSoundDevice sound { clock };
    platform::NativeExtensionHost extensions;
    platform::Lifecycle lifecycle { dir.path() };
    platform::ErrorBoundary boundary;
    platform::SimulatedAdNetwork network { timers, clock, lifecycle, platform::SimulatedAdSettings {} };
    std::unique_ptr<zorvath::AdManager> manager;
    std::vector<std::string> log;
    std::vector<platform::Connection> connections;
    std::function<void()> work;
    int frames { 0 };
    platform::Application application { lifecycle, timers, sound, extensions, boundary,
        platform::Application::Hooks { nullptr,
            [this] {
                ++frames;
                if (work)
                    work();
            },
            nullptr } };
};

TEST_F(SimulatedAdvertLoopTest, WatchedVideoRunsBetweenFramesAndTheLoopGoesOn)
{
    step([this] {
        manager->loadRewardedVideo();
        log.emplace_back("loading");
    });
    // Stops at the first frame that has a video, or after 94 more frames, which is 94 * 16 = 1504
    // ms on the manual clock.
    for (int i = 0; i < 94 && manager->hasRewardedVideo() == false; ++i)
        step();
    EXPECT_EQ(log, (std::vector<std::string> { "loading", "MoPubEvent.LOADED" }));
    log.clear();

    step([this] {
        manager->showRewardedVideo();
        // Nothing happens inside the call: the caller sets its own countdown after it.
        log.emplace_back("shown");
    });
    step();
    EXPECT_EQ(log, (std::vector<std::string> { "shown", "deactivate", "MoPubEvent.RV_STARTED" }));
    log.clear();

    const int before = frames;
    // The bound of 2000 frames, 32 seconds of manual time, ends the loop if the overlay never
    // closes. The check below needs at least 15000 / 16 = 937 frames by integer division.
    while (network.overlay() != nullptr && frames - before < 2000)
        step();
    // Frames kept coming while the application was out of front.
    EXPECT_GE(frames - before, 15000 / 16);
    step();
    EXPECT_EQ(log, (std::vector<std::string> { "activate", "MoPubEvent.RV_COMPLETED", "MoPubEvent.AD_CLOSED" }));
    EXPECT_TRUE(lifecycle.isActive());
}

} // namespace
