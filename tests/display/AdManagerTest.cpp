/*
 * Drives an advert manager against a scripted extension host that records native calls, so tests
 * can assert which calls were made, in what order and with which arguments. Building the manager
 * asks for the scale factor, picks phone or tablet units from the screen size and sets up both
 * adverts; later calls reuse that choice. The games played come from a stats store in the storage
 * fixture. Screen size and MoPub are static state, so the fixture clears both after a test.
 */
#include "display/AdManager.h"

#include "config/AppConfig.h"
#include "config/ScreenSize.h"
#include "data/Id.h"
#include "nativeExtensions/mopub/MoPub.h"

#include "data/StorageFixture.h"
#include "support/ScriptedExtensionHost.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using platform::ExtensionValue;
using platform::ScriptedExtensionHost;
using zorvath::AdManager;
using zorvath::AppConfig;
using zorvath::ScreenSize;

namespace {

const std::string EXTENSION(zorvath::MoPub::EXTENSION_ID);

class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest()
    {
        host.addExtension(EXTENSION);
        ScreenSize::init(1280, 720, nullptr);
        storage.open();
    }
    // This body runs before the members are destroyed, so MoPub is reset while the host is still
    // alive. Static state left behind would carry over into the next test.
    ~AdManagerTest() override
    {
        zorvath::MoPub::reset();
        ScreenSize::reset();
    }
    [[nodiscard]] const zorvath::StatsStore& stats() const { return *storage.stores->statsStore; }

    ScriptedExtensionHost host;
    zorvath_storage_test::StorageFixture storage;
};

TEST_F(AdManagerTest, AsksTheScaleFactorBeforeSettingUpBothAdverts)
{
    host.script(EXTENSION, "getAdScaleFactor", ExtensionValue { 1.0 });
    const AdManager manager(stats(), host);
    const auto& calls = host.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].contextType, "mopub");
    EXPECT_EQ(calls[0].function, "getAdScaleFactor");
    EXPECT_EQ(calls[1].contextType, "interstitial");
    EXPECT_EQ(calls[1].function, "initialiseInterstitial");
    EXPECT_EQ(calls[1].arguments, (std::vector<ExtensionValue> { std::string(AppConfig::interstitialPhoneId) }));
    EXPECT_EQ(calls[2].contextType, "rewardedVideo");
    EXPECT_EQ(calls[2].function, "initialiseRewardedVideo");
    EXPECT_EQ(calls[2].arguments, (std::vector<ExtensionValue> { std::string(AppConfig::rewardedVideoPhoneId) }));
}

// The rows fit sides divided by the scale factor and held against 1024 by 768, in either
// orientation. 2048 x 1536 at 2.0 gives exactly 1024 x 768, a tablet; 2560 x 1600 at 2.5 gives
// 1024 x 640, a phone, because the short side misses its bound. A factor of zero, an empty value
// or a string also selects the tablet units, even at 640 x 360.
TEST_F(AdManagerTest, ChoosesTabletUnitsOnlyWhenBothSidesReachTheirBoundInAdvertPoints)
{
    const struct {
        double width;
        double height;
        ExtensionValue scaleFactor;
        bool tablet;
    } cases[] = {
        { 2048, 1536, 2.0, true },
        { 1920, 1080, 3.0, false },
        { 1024, 768, 1.0, true },
        { 768, 1024, 1, true },
        { 1024, 767.9, 1.0, false },
        { 1023.9, 768, 1.0, false },
        { 1280, 720, 1.0, false },
        { 2732, 2048, 2.0, true },
        { 2560, 1600, 2.5, false },
        { 1280, 720, 0.0, true },
        { 640, 360, ExtensionValue {}, true },
        { 640, 360, std::string("1"), true },
    };
    for (const auto& c : cases) {
        zorvath::MoPub::reset();
        // Without this, at(0) below would find the setup call recorded by the first case instead
        // of the current one.
        host.clearCalls();
        host.script(EXTENSION, "getAdScaleFactor", c.scaleFactor);
        ScreenSize::init(c.width, c.height, nullptr);
        const AdManager manager(stats(), host);
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_EQ(
            manager.interstitialUnitId(), c.tablet ? AppConfig::interstitialTabletId : AppConfig::interstitialPhoneId)
            << what;
        EXPECT_EQ(manager.rewardedVideoUnitId(),
            c.tablet ? AppConfig::rewardedVideoTabletId : AppConfig::rewardedVideoPhoneId)
            << what;
        EXPECT_EQ(host.callsTo("initialiseRewardedVideo").at(0).arguments,
            (std::vector<ExtensionValue> { manager.rewardedVideoUnitId() }))
            << what;
    }
}

TEST_F(AdManagerTest, TheChoiceStaysWhenTheScreenChanges)
{
    host.script(EXTENSION, "getAdScaleFactor", ExtensionValue { 1.0 });
    AdManager manager(stats(), host);
    // At scale 1.0 this size would select the tablet units if the choice were made again, so the
    // phone unit below shows that it was fixed at construction.
    ScreenSize::init(2048, 1536, nullptr);
    manager.loadRewardedVideo();
    EXPECT_EQ(manager.rewardedVideoUnitId(), AppConfig::rewardedVideoPhoneId);
    EXPECT_EQ(host.callsTo("loadRewardedVideo").at(0).arguments,
        (std::vector<ExtensionValue> { std::string(AppConfig::rewardedVideoPhoneId) }));
}

TEST_F(AdManagerTest, RewardedVideoCallsCarryTheChosenUnitAndAskAfreshEachTime)
{
    host.script(EXTENSION, "getAdScaleFactor", ExtensionValue { 1.0 });
    // The scripted answer reads this flag by reference at call time, so flipping it between two
    // queries shows that the manager keeps no earlier answer.
    bool held = false;
    host.script(
        EXTENSION, "hasRewardedVideo", [&](const ScriptedExtensionHost::Call&) { return ExtensionValue { held }; });
    AdManager manager(stats(), host);
    // Drops the three calls made by construction, so the indices below start at the first rewarded
    // video call.
    host.clearCalls();

    manager.loadRewardedVideo();
    EXPECT_FALSE(manager.hasRewardedVideo());
    held = true;
    EXPECT_TRUE(manager.hasRewardedVideo());
    manager.showRewardedVideo();

    const std::vector<ExtensionValue> unit { std::string(AppConfig::rewardedVideoPhoneId) };
    const auto& calls = host.calls();
    ASSERT_EQ(calls.size(), 4u);
    const char* functions[] = { "loadRewardedVideo", "hasRewardedVideo", "hasRewardedVideo", "showRewardedVideo" };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].contextType, "rewardedVideo");
        EXPECT_EQ(calls[i].function, functions[i]);
        EXPECT_EQ(calls[i].arguments, unit);
    }
}

TEST_F(AdManagerTest, FullScreenAdvertCallsGoToItsObject)
{
    host.script(EXTENSION, "getInterstitialReady", ExtensionValue { true });
    host.script(EXTENSION, "showInterstitial", ExtensionValue { true });
    AdManager manager(stats(), host);
    host.clearCalls();
    manager.loadInterstitial();
    EXPECT_TRUE(manager.isInterstitialReady());
    manager.showInterstitial();
    ASSERT_EQ(host.calls().size(), 3u);
    EXPECT_EQ(host.calls()[0].function, "loadInterstitial");
    EXPECT_EQ(host.calls()[1].function, "getInterstitialReady");
    EXPECT_EQ(host.calls()[2].function, "showInterstitial");
    // No scale factor is scripted in this test, and the unit is the tablet one although the screen
    // is 1280 x 720.
    EXPECT_EQ(manager.interstitial()->adUnitId(), AppConfig::interstitialTabletId);
}

// The bands are 0 games for 5 levels, 1 to 8 for 4, 9 to 29 for 3, and 30 or more for 2. The rows
// sit on both sides of each boundary. One manager serves the whole loop, so the count has to be
// read from the store at each query.
TEST_F(AdManagerTest, LevelsBetweenInterstitialsFollowTheStoredGamesPlayed)
{
    const AdManager manager(stats(), host);
    const struct {
        int gamesPlayed;
        int levels;
    } cases[] = { { 0, 5 }, { 1, 4 }, { 8, 4 }, { 9, 3 }, { 29, 3 }, { 30, 2 }, { 500, 2 },
        // A count held at the top of an int's range.
        { std::numeric_limits<int>::max(), 2 } };
    for (const auto& c : cases) {
        storage.stores->statsStore->store(zorvath::Id::statsGamesPlayed, c.gamesPlayed);
        EXPECT_EQ(manager.levelsBetweenInterstitials(), c.levels) << c.gamesPlayed;
    }
}

TEST_F(AdManagerTest, DisposingForgetsTheAdvertsWithoutANativeCall)
{
    // Scripted to answer true, so the false expected after disposal cannot have come from the
    // host.
    host.script(EXTENSION, "hasRewardedVideo", ExtensionValue { true });
    AdManager manager(stats(), host);
    // Cleared before dispose() rather than after it, so a native call made by the disposal itself
    // would also fail the final check.
    host.clearCalls();
    manager.dispose();
    EXPECT_EQ(manager.rewardedVideo(), nullptr);
    EXPECT_EQ(manager.interstitial(), nullptr);
    EXPECT_FALSE(manager.hasRewardedVideo());
    manager.showRewardedVideo();
    manager.loadInterstitial();
    EXPECT_TRUE(host.calls().empty());
}

} // namespace
