/*
 * Builds the advert objects on a scripted extension host and compares the calls the host records
 * with the expected context type, function name and arguments. Constructors already send an
 * initialise call, so a test that compares the whole log afterwards clears it first. Scripted
 * answers then show how native results turn into C++ values, and which values are kept on this
 * side instead of being asked for again. The scale factor is kept outside the advert objects, so
 * the fixture resets it between tests.
 */
#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/mopub/MoPubBanner.h"
#include "nativeExtensions/mopub/MoPubInterstitial.h"
#include "nativeExtensions/mopub/MoPubNativeAdOrientation.h"
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"
#include "nativeExtensions/mopub/MoPubSize.h"

#include "support/ScriptedExtensionHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::ExtensionValue;
using platform::ScriptedExtensionHost;
using zorvath::MoPubBanner;
using zorvath::MoPubNativeAdOrientation;
using zorvath::MoPubSize;

namespace {

const std::string EXTENSION(zorvath::MoPub::EXTENSION_ID);

// One call as the host should have recorded it; the extension id is left out because it is the
// same for every call here.
struct Expected {
    std::string contextType;
    std::string function;
    std::vector<ExtensionValue> arguments;
};

// Compares the whole log in order, so an extra call fails just as a missing one does. The size
// check is fatal and leaves this helper before the loop could index past the end of a shorter log;
// the calling test still goes on.
void expectCalls(const ScriptedExtensionHost& host, const std::vector<Expected>& expected, const std::string& what)
{
    ASSERT_EQ(host.calls().size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(host.calls()[i].extensionId, EXTENSION) << what;
        EXPECT_EQ(host.calls()[i].contextType, expected[i].contextType) << what;
        EXPECT_EQ(host.calls()[i].function, expected[i].function) << what;
        EXPECT_EQ(host.calls()[i].arguments, expected[i].arguments) << what;
    }
}

class MoPubCalls : public ::testing::Test {
protected:
    MoPubCalls() { host.addExtension(EXTENSION); }
    // Runs before the host member is destroyed, so whatever MoPub keeps is dropped while the host
    // still exists, and a scale factor learned in one test does not answer for the next.
    ~MoPubCalls() override { zorvath::MoPub::reset(); }
    ScriptedExtensionHost host;
};

TEST_F(MoPubCalls, ConstructorsOpenTheirOwnContextAndInitialise)
{
    zorvath::MoPubInterstitial interstitial(host, "full");
    zorvath::MoPubRewardedVideo video(host, "video");
    // The size crosses to the native side as a number: leaderboard must arrive as 3, after the ad
    // unit id.
    MoPubBanner banner(host, "strip", MoPubSize::leaderboard);
    expectCalls(host,
        {
            { "interstitial", "initialiseInterstitial", { std::string("full") } },
            { "rewardedVideo", "initialiseRewardedVideo", { std::string("video") } },
            { "banner", "initialiseBanner", { std::string("strip"), 3 } },
        },
        "constructors");
    // One context per object, each under its own type, is what lets the native side tell the three
    // adverts apart.
    EXPECT_EQ(host.contextsMade(EXTENSION, "interstitial"), 1);
    EXPECT_EQ(host.contextsMade(EXTENSION, "rewardedVideo"), 1);
    EXPECT_EQ(host.contextsMade(EXTENSION, "banner"), 1);
    EXPECT_EQ(interstitial.adUnitId(), "full");
    EXPECT_EQ(banner.size(), &MoPubSize::leaderboard);
}

// Separates the values an object answers from its own fields from those that need a native call at
// each read.
TEST_F(MoPubCalls, KeptValuesAreReadWithoutACallAndNativeValuesAlwaysWithOne)
{
    zorvath::MoPubInterstitial interstitial(host, "full");
    zorvath::MoPubRewardedVideo video(host, "video");
    MoPubBanner banner(host, "strip", MoPubSize::banner);
    host.clearCalls();

    // Reads of what the object keeps.
    EXPECT_EQ(interstitial.adUnitId(), "full");
    EXPECT_FALSE(interstitial.testing());
    EXPECT_EQ(banner.adUnitId(), "strip");
    EXPECT_TRUE(banner.autorefresh());
    EXPECT_FALSE(banner.testing());
    EXPECT_EQ(&banner.nativeAdsOrientation(), &MoPubNativeAdOrientation::any);
    EXPECT_EQ(banner.size(), &MoPubSize::banner);
    EXPECT_TRUE(host.calls().empty());

    // Each row pairs an operation with the single call it must cause. The rows share the three
    // objects and run in order, so what the setters write here is what the checks after the loop
    // read back.
    const struct {
        Expected call;
        std::function<void()> operation;
    } cases[] = {
        { { "interstitial", "getInterstitialReady", {} }, [&] { (void)interstitial.isReady(); } },
        { { "interstitial", "setInterstitialTestMode", { true } }, [&] { interstitial.setTesting(true); } },
        { { "interstitial", "loadInterstitial", {} }, [&] { interstitial.load(); } },
        { { "interstitial", "showInterstitial", {} }, [&] { (void)interstitial.show(); } },
        { { "rewardedVideo", "loadRewardedVideo", { std::string("other") } }, [&] { video.load("other"); } },
        { { "rewardedVideo", "showRewardedVideo", { std::string("video") } }, [&] { video.show("video"); } },
        { { "rewardedVideo", "hasRewardedVideo", { std::string("any") } }, [&] { (void)video.hasVideo("any"); } },
        { { "banner", "setAdUnitId", { std::string("next") } }, [&] { banner.setAdUnitId("next"); } },
        { { "banner", "setAutorefresh", { false } }, [&] { banner.setAutorefresh(false); } },
        { { "banner", "setTestMode", { true } }, [&] { banner.setTesting(true); } },
        { { "banner", "lockNativeAdsToOrientation", { 2 } },
            [&] { banner.setNativeAdsOrientation(MoPubNativeAdOrientation::landscape); } },
        { { "banner", "getPositionX", {} }, [&] { (void)banner.x(); } },
        { { "banner", "setPositionX", { 7 } }, [&] { banner.setX(7); } },
        { { "banner", "getPositionY", {} }, [&] { (void)banner.y(); } },
        { { "banner", "setPositionY", { -3 } }, [&] { banner.setY(-3); } },
        { { "banner", "getWidth", {} }, [&] { (void)banner.width(); } },
        { { "banner", "getHeight", {} }, [&] { (void)banner.height(); } },
        { { "banner", "setSize", { 4 } }, [&] { banner.setSize(MoPubSize::wideSkyscraper); } },
        { { "banner", "getCreativeWidth", {} }, [&] { (void)banner.creativeWidth(); } },
        { { "banner", "getCreativeHeight", {} }, [&] { (void)banner.creativeHeight(); } },
        { { "banner", "loadBanner", {} }, [&] { banner.load(); } },
        { { "banner", "showBanner", {} }, [&] { banner.show(); } },
        { { "banner", "removeBanner", {} }, [&] { banner.remove(); } },
    };
    for (const auto& c : cases) {
        // Twice: a native value is asked for again at every read.
        c.operation();
        // For setters the repeat writes a value that is already set, for instance setTesting(true)
        // twice; it must still be sent, so a setter may not skip unchanged values.
        c.operation();
        expectCalls(host, { c.call, c.call }, c.call.function);
        // Without this the next row would be compared with a log that still holds these two calls.
        host.clearCalls();
    }

    // The setters must change the kept copy as well as call out: the ad unit id went from "strip"
    // to "next", autorefresh from true to false.
    EXPECT_TRUE(interstitial.testing());
    EXPECT_EQ(banner.adUnitId(), "next");
    EXPECT_FALSE(banner.autorefresh());
    EXPECT_TRUE(banner.testing());
    EXPECT_EQ(&banner.nativeAdsOrientation(), &MoPubNativeAdOrientation::landscape);
    EXPECT_EQ(banner.size(), &MoPubSize::wideSkyscraper);
}

TEST_F(MoPubCalls, NativeResultsReadAsTheirKindOrFalseAndZero)
{
    zorvath::MoPubInterstitial interstitial(host, "full");
    zorvath::MoPubRewardedVideo video(host, "video");
    MoPubBanner banner(host, "strip", MoPubSize::banner);
    // Each answer tests a conversion. A bool is taken as it is, but the integer 1 does not count
    // as true for show(). An integer 320 is read as x, while the double 12.5 and the string "320"
    // both read as 0. getHeight has no scripted answer and reads as 0 too.
    host.script(EXTENSION, "getInterstitialReady", ExtensionValue { true });
    host.script(EXTENSION, "showInterstitial", ExtensionValue { 1 });
    // The answer depends on the argument, so the two hasVideo checks also prove that the id asked
    // about is the one passed on.
    host.script(EXTENSION, "hasRewardedVideo", [](const ScriptedExtensionHost::Call& call) {
        return ExtensionValue { std::get<std::string>(call.arguments.at(0)) == "video" };
    });
    host.script(EXTENSION, "getPositionX", ExtensionValue { 320 });
    host.script(EXTENSION, "getPositionY", ExtensionValue { 12.5 });
    host.script(EXTENSION, "getCreativeWidth", ExtensionValue { std::string("320") });

    EXPECT_TRUE(interstitial.isReady());
    EXPECT_FALSE(interstitial.show());
    EXPECT_TRUE(video.hasVideo("video"));
    EXPECT_FALSE(video.hasVideo("other"));
    EXPECT_EQ(banner.x(), 320);
    EXPECT_EQ(banner.y(), 0);
    EXPECT_EQ(banner.creativeWidth(), 0);
    EXPECT_EQ(banner.height(), 0);
}

// A named size holds only until one dimension is written by hand; size() is then null until
// setSize() names one again, and a later setHeight() clears it once more.
TEST_F(MoPubCalls, WritingWidthOrHeightForgetsTheSize)
{
    MoPubBanner banner(host, "strip", MoPubSize::mediumRectangle);
    banner.setWidth(300);
    EXPECT_EQ(banner.size(), nullptr);
    banner.setSize(MoPubSize::banner);
    EXPECT_EQ(banner.size(), &MoPubSize::banner);
    banner.setHeight(50);
    EXPECT_EQ(banner.size(), nullptr);
    EXPECT_EQ(host.callsTo("setWidth").at(0).arguments, (std::vector<ExtensionValue> { 300 }));
    EXPECT_EQ(host.callsTo("setHeight").at(0).arguments, (std::vector<ExtensionValue> { 50 }));
}

TEST_F(MoPubCalls, ScaleFactorIsAskedAgainOnlyWhileItIsZero)
{
    // Answers in the order they are used: an empty value and 0.0 both read as zero and leave the
    // question open, then the integer 2 is converted to 2.0 and kept. The 3.0 would show up only
    // if a known factor were asked for again.
    std::vector<ExtensionValue> answers { ExtensionValue {}, ExtensionValue { 0.0 }, ExtensionValue { 2 },
        ExtensionValue { 3.0 } };
    std::size_t next = 0;
    host.script(EXTENSION, "getAdScaleFactor", [&](const ScriptedExtensionHost::Call&) { return answers.at(next++); });

    EXPECT_EQ(zorvath::MoPub::adScaleFactor(host), 0.0);
    EXPECT_EQ(zorvath::MoPub::adScaleFactor(host), 0.0);
    EXPECT_EQ(zorvath::MoPub::adScaleFactor(host), 2.0);
    EXPECT_EQ(zorvath::MoPub::adScaleFactor(host), 2.0);
    EXPECT_EQ(zorvath::MoPub::adScaleFactor(host), 2.0);

    // Five reads make three calls: two that gave zero and the one that gave 2. All of them share
    // one "mopub" context.
    EXPECT_EQ(host.callsTo("getAdScaleFactor").size(), 3u);
    EXPECT_EQ(host.contextsMade(EXTENSION, "mopub"), 1);
    EXPECT_EQ(host.calls().at(0).contextType, "mopub");
}

} // namespace
