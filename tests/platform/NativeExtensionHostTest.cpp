/*
 * Checks how a host makes extension contexts, how their call results read back as plain values,
 * and when status events reach listeners. A context is looked up by extension id and context type,
 * and is null when no factory answers for the pair. The scripted host answers calls with prepared
 * values or callbacks and records them. Events go into its queue through injectStatus and reach
 * listeners of the matching context when deliverStatusEvents runs outside a call.
 */
#include "platform/NativeExtensionHost.h"

#include "support/ScriptedExtensionHost.h"

#include <gtest/gtest.h>

using platform::ExtensionValue;
using platform::ScriptedExtensionHost;
using platform::StatusEvent;

namespace {

const std::string ADS = "com.example.ads";

TEST(NativeExtensionHost, NoContextForAnAbsentExtensionOrType)
{
    platform::NativeExtensionHost host;
    EXPECT_EQ(host.createContext(ADS, "banner"), nullptr);
    struct Banner final : platform::NativeExtension {
        ExtensionValue call(const std::string&, const std::vector<ExtensionValue>&) override { return true; }
    };
    // The factory returns null for a type it does not know and createContext hands that null on,
    // which is why the banner succeeds and the interstitial does not.
    host.registerExtension(ADS, [](const std::string& type, platform::NativeExtension::StatusPoster) {
        return type == "banner" ? std::make_unique<Banner>() : nullptr;
    });
    EXPECT_EQ(host.createContext(ADS, "interstitial"), nullptr);
    const auto banner = host.createContext(ADS, "banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(platform::readBool(banner->call("load")));
}

TEST(NativeExtensionHost, ResultsReadAsFalseOrZeroWhenMissingOrMistyped)
{
    ScriptedExtensionHost host;
    host.addExtension(ADS);
    // An integer 1 is not taken as true, whereas the integer 2 below does read as the double 2.0:
    // readBool wants a real bool, readDouble accepts an int.
    host.script(ADS, "isReady", ExtensionValue { 1 });
    host.script(ADS, "getScale", ExtensionValue { 2 });
    host.script(ADS, "hasVideo", ExtensionValue { true });
    const auto context = host.createContext(ADS, "rewardedVideo");
    ASSERT_NE(context, nullptr);
    EXPECT_FALSE(platform::readBool(context->call("isReady")));
    EXPECT_EQ(platform::readInt(context->call("missing")), 0);
    EXPECT_DOUBLE_EQ(platform::readDouble(context->call("getScale")), 2.0);
    EXPECT_TRUE(platform::readBool(context->call("hasVideo", { std::string("unit"), 3, 1.5, false })));
    const auto calls = host.callsTo("hasVideo");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].contextType, "rewardedVideo");
    EXPECT_EQ(calls[0].arguments, (std::vector<ExtensionValue> { std::string("unit"), 3, 1.5, false }));
}

TEST(NativeExtensionHost, StatusEventsArriveBetweenFramesNeverInsideACall)
{
    ScriptedExtensionHost host;
    host.addExtension(ADS);
    const auto video = host.createContext(ADS, "rewardedVideo");
    const auto banner = host.createContext(ADS, "banner");
    bool inCall = false;
    std::vector<std::string> heard;
    // The native side answers a show with two status words before the call returns.
    host.script(ADS, "show", [&](const ScriptedExtensionHost::Call&) {
        host.injectStatus(ADS, "rewardedVideo", "rewardedVideoStarted");
        host.injectStatus(ADS, "rewardedVideo", "rewardedVideoCompleted", "code");
        // Asking for delivery while the call still runs hands out nothing; both events remain
        // queued, as the pending count of 2 shows.
        host.deliverStatusEvents();
        return ExtensionValue { true };
    });
    auto listening = video->status.connect([&](const StatusEvent& event) {
        EXPECT_FALSE(inCall);
        heard.push_back(event.level + "/" + event.code);
        // Posted during a delivery: waits for the next frame.
        if (event.level == "rewardedVideoStarted")
            host.injectStatus(ADS, "rewardedVideo", "rewardedVideoClosed");
    });
    auto bannerListening = banner->status.connect([&](const StatusEvent&) { ADD_FAILURE() << "wrong context"; });

    inCall = true;
    video->call("show");
    inCall = false;
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(host.pendingStatusCount(), 2u);
    host.deliverStatusEvents();
    EXPECT_EQ(heard, (std::vector<std::string> { "rewardedVideoStarted/", "rewardedVideoCompleted/code" }));
    // The first delivery took just the two events queued when it began. The Closed event, injected
    // by the listener during it, needs this second one.
    host.deliverStatusEvents();
    EXPECT_EQ(heard.back(), "rewardedVideoClosed/");
}

} // namespace
