/*
 * Injects status words into a scripted host and checks which events the advert objects dispatch
 * for them. Words wait in the host until deliverStatusEvents() runs, so a test first attaches its
 * listeners, then injects, delivers and compares what was heard. The tests cover the word tables
 * of the three advert kinds, sequences of words for one video, the rules for adding and removing
 * listeners, and a host without the extension. Event type strings are compared literally in
 * places, so renaming one breaks these tests.
 */
#include "nativeExtensions/mopub/InternalMessages.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "nativeExtensions/mopub/MoPubBanner.h"
#include "nativeExtensions/mopub/MoPubInterstitial.h"
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"
#include "nativeExtensions/mopub/MoPubSize.h"

#include "support/ScriptedExtensionHost.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using zorvath::InternalMessages;
using zorvath::MoPubAdvert;
using zorvath::MoPubEvent;

namespace {

const std::string EXTENSION(zorvath::MoPub::EXTENSION_ID);

// EventLog listens for these types only, so an event type missing here would go unnoticed.
// AD_EXPIRED is listed although no word is expected to produce it, so that it is heard if one
// does.
const std::string_view ALL_TYPES[]
    = { MoPubEvent::LOADED, MoPubEvent::LOAD_FAILED, MoPubEvent::AD_CLICKED, MoPubEvent::AD_CLOSED,
          MoPubEvent::AD_EXPIRED, MoPubEvent::RV_STARTED, MoPubEvent::RV_PLAYBACK_ERROR, MoPubEvent::RV_COMPLETED };

// The words of all three advert kinds, so each object is also sent those of the others. "LOADED"
// and the lower-case "rewardedvideoclosed" belong to no table and check that a word has to match
// exactly, including its case.
const std::string_view ALL_WORDS[] = { InternalMessages::bannerLoaded, InternalMessages::bannerFailedToLoad,
    InternalMessages::bannerAdClicked, InternalMessages::bannerAdClosed, InternalMessages::interstitialLoaded,
    InternalMessages::interstitialFailedToLoad, InternalMessages::interstitialClosed,
    InternalMessages::interstitialExpired, InternalMessages::rewardedVideoLoadSuccess,
    InternalMessages::rewardedVideoLoadFailure, InternalMessages::rewardedVideoStarted,
    InternalMessages::rewardedVideoPlaybackError, InternalMessages::rewardedVideoClosed,
    InternalMessages::rewardedVideoCompleted, InternalMessages::rewardedVideoClicked, "", "LOADED",
    "rewardedvideoclosed" };

// Records every event an advert object dispatches, in order.
class EventLog {
public:
    explicit EventLog(MoPubAdvert& advert)
    {
        // The callbacks hold this, so a log must stay at its address while it is connected; it
        // cannot be copied or moved to another place and go on recording there.
        for (const std::string_view type : ALL_TYPES)
            connections_.push_back(
                advert.connect(type, [this](const MoPubEvent& event) { heard.push_back(event.type()); }));
    }
    std::vector<std::string> heard;

private:
    // Declared after heard, so it is destroyed first and the connections go before the vector
    // their callbacks write to.
    std::vector<platform::Connection> connections_;
};

// One advert of each kind on the same host, so a word meant for one can be shown not to reach the
// other two. The host is declared before this object in the tests and therefore outlives it.
struct Adverts {
    explicit Adverts(platform::NativeExtensionHost& host)
        : interstitial(host, "full-screen-unit")
        , rewardedVideo(host, "video-unit")
        , banner(host, "banner-unit", zorvath::MoPubSize::banner)
    { }
    zorvath::MoPubInterstitial interstitial;
    zorvath::MoPubRewardedVideo rewardedVideo;
    zorvath::MoPubBanner banner;
};

TEST(MoPubStatusWords, EachObjectTurnsOnlyItsOwnWordsIntoEvents)
{
    // Context type, then word, then event type. A word absent from a context's table must cause no
    // event there. interstitialExpired is expected as AD_CLOSED, not AD_EXPIRED.
    const std::map<std::string, std::map<std::string_view, std::string_view>> expected {
        { "interstitial",
            {
                { InternalMessages::interstitialLoaded, MoPubEvent::LOADED },
                { InternalMessages::interstitialFailedToLoad, MoPubEvent::LOAD_FAILED },
                { InternalMessages::interstitialClosed, MoPubEvent::AD_CLOSED },
                { InternalMessages::interstitialExpired, MoPubEvent::AD_CLOSED },
            } },
        { "rewardedVideo",
            {
                { InternalMessages::rewardedVideoLoadSuccess, MoPubEvent::LOADED },
                { InternalMessages::rewardedVideoLoadFailure, MoPubEvent::LOAD_FAILED },
                { InternalMessages::rewardedVideoStarted, MoPubEvent::RV_STARTED },
                { InternalMessages::rewardedVideoPlaybackError, MoPubEvent::RV_PLAYBACK_ERROR },
                { InternalMessages::rewardedVideoClosed, MoPubEvent::AD_CLOSED },
                { InternalMessages::rewardedVideoCompleted, MoPubEvent::RV_COMPLETED },
                { InternalMessages::rewardedVideoClicked, MoPubEvent::AD_CLICKED },
            } },
        { "banner",
            {
                { InternalMessages::bannerLoaded, MoPubEvent::LOADED },
                { InternalMessages::bannerFailedToLoad, MoPubEvent::LOAD_FAILED },
                { InternalMessages::bannerAdClicked, MoPubEvent::AD_CLICKED },
                { InternalMessages::bannerAdClosed, MoPubEvent::AD_CLOSED },
            } },
    };

    platform::ScriptedExtensionHost host;
    host.addExtension(EXTENSION);
    Adverts adverts(host);
    const std::map<std::string, MoPubAdvert*> byType { { "interstitial", &adverts.interstitial },
        { "rewardedVideo", &adverts.rewardedVideo }, { "banner", &adverts.banner } };

    for (const auto& [contextType, advert] : byType) {
        // Three contexts with 18 words each make 54 rounds, covering every pairing of word and
        // context.
        for (const std::string_view word : ALL_WORDS) {
            // New logs for each word, so what is heard comes from this one delivery and needs no
            // clearing.
            EventLog interstitialLog(adverts.interstitial);
            EventLog videoLog(adverts.rewardedVideo);
            EventLog bannerLog(adverts.banner);
            host.injectStatus(EXTENSION, contextType, std::string(word));
            host.deliverStatusEvents();

            std::vector<std::string> want;
            const auto& table = expected.at(contextType);
            // If the word is not in this context's table, want stays empty. bannerLoaded sent to
            // "interstitial" must therefore be heard by nobody, while sent to "banner" it gives
            // one LOADED.
            if (const auto found = table.find(word); found != table.end())
                want.emplace_back(found->second);
            const std::vector<std::string> none;
            // Only the log of the addressed context may hold the event; the other two are compared
            // with an empty list.
            EXPECT_EQ(interstitialLog.heard, contextType == "interstitial" ? want : none) << contextType << " " << word;
            EXPECT_EQ(videoLog.heard, contextType == "rewardedVideo" ? want : none) << contextType << " " << word;
            EXPECT_EQ(bannerLog.heard, contextType == "banner" ? want : none) << contextType << " " << word;
        }
    }
}

// Every road a shown video can take, as the native side may report it.
TEST(MoPubStatusWords, RewardedVideoReportsEveryOrderOfWords)
{
    // Each row gives the words in the order they are injected and the events in the order they
    // must be heard. The late completed row matters most: a close does not end the reporting, so
    // code that grants a reward cannot rely on RV_COMPLETED coming before AD_CLOSED.
    const struct {
        const char* name;
        std::vector<std::string_view> words;
        std::vector<std::string_view> events;
    } cases[] = {
        { "completed then closed",
            { InternalMessages::rewardedVideoStarted, InternalMessages::rewardedVideoCompleted,
                InternalMessages::rewardedVideoClosed },
            { MoPubEvent::RV_STARTED, MoPubEvent::RV_COMPLETED, MoPubEvent::AD_CLOSED } },
        { "closed then a late completed",
            { InternalMessages::rewardedVideoStarted, InternalMessages::rewardedVideoClosed,
                InternalMessages::rewardedVideoCompleted },
            { MoPubEvent::RV_STARTED, MoPubEvent::AD_CLOSED, MoPubEvent::RV_COMPLETED } },
        { "closed only", { InternalMessages::rewardedVideoStarted, InternalMessages::rewardedVideoClosed },
            { MoPubEvent::RV_STARTED, MoPubEvent::AD_CLOSED } },
        { "playback error", { InternalMessages::rewardedVideoPlaybackError, InternalMessages::rewardedVideoClosed },
            { MoPubEvent::RV_PLAYBACK_ERROR, MoPubEvent::AD_CLOSED } },
        { "load failure", { InternalMessages::rewardedVideoLoadFailure }, { MoPubEvent::LOAD_FAILED } },
        { "no answer", {}, {} },
    };
    // A new host and video for each row, so no queued word or listener carries over from the row
    // before.
    for (const auto& c : cases) {
        platform::ScriptedExtensionHost host;
        host.addExtension(EXTENSION);
        zorvath::MoPubRewardedVideo video(host, "unit");
        EventLog log(video);
        // All words are queued before a single delivery, which makes the order of the queue part
        // of the check.
        for (const std::string_view word : c.words)
            host.injectStatus(EXTENSION, "rewardedVideo", std::string(word));
        // Nothing reaches the listeners until the words are delivered between frames.
        EXPECT_TRUE(log.heard.empty()) << c.name;
        host.deliverStatusEvents();
        EXPECT_EQ(log.heard, std::vector<std::string>(c.events.begin(), c.events.end())) << c.name;
    }
}

// A listener is identified by event type, object and method together, and adding the same three
// again changes nothing.
TEST(MoPubStatusWords, ListenersAreAddedOncePerTypeAndHeardInOrder)
{
    struct Listener {
        std::string name;
        // Both listeners write to the same vector, so it shows the order between them and not just
        // what each one heard.
        std::vector<std::string>* heard;
        void onEvent(const MoPubEvent& event) { heard->push_back(name + ":" + event.type()); }
    };
    platform::ScriptedExtensionHost host;
    host.addExtension(EXTENSION);
    zorvath::MoPubRewardedVideo video(host, "unit");
    std::vector<std::string> heard;
    Listener first { "first", &heard };
    Listener second { "second", &heard };
    // The object named second is added first, so the expected order can come only from the order
    // of adding. Its repeated add two lines below must neither call it twice nor move it behind
    // first.
    video.addEventListener(MoPubEvent::AD_CLOSED, &second, &Listener::onEvent);
    video.addEventListener(MoPubEvent::AD_CLOSED, &first, &Listener::onEvent);
    video.addEventListener(MoPubEvent::AD_CLOSED, &second, &Listener::onEvent);
    video.addEventListener(MoPubEvent::LOADED, &first, &Listener::onEvent);

    host.injectStatus(EXTENSION, "rewardedVideo", "rewardedVideoClosed");
    host.injectStatus(EXTENSION, "rewardedVideo", "rewardedVideoLoadSuccess");
    host.deliverStatusEvents();
    // Two words give three entries: the close reaches both listeners, the load success only first,
    // which alone listens for LOADED.
    EXPECT_EQ(heard,
        (std::vector<std::string> {
            "second:MoPubEvent.AD_CLOSED", "first:MoPubEvent.AD_CLOSED", "first:MoPubEvent.LOADED" }));

    heard.clear();
    // One removal is enough although the listener was added twice, because the second add left no
    // extra entry. Other listeners and types stay as they were.
    video.removeEventListener(MoPubEvent::AD_CLOSED, &second, &Listener::onEvent);
    EXPECT_FALSE(video.hasEventListener(MoPubEvent::AD_CLOSED, &second, &Listener::onEvent));
    EXPECT_TRUE(video.hasEventListener(MoPubEvent::LOADED, &first, &Listener::onEvent));
    host.injectStatus(EXTENSION, "rewardedVideo", "rewardedVideoClosed");
    host.deliverStatusEvents();
    EXPECT_EQ(heard, (std::vector<std::string> { "first:MoPubEvent.AD_CLOSED" }));
}

TEST(MoPubStatusWords, WithoutTheExtensionObjectsAnswerFalseOrZeroAndSendNothing)
{
    // The extension is never added to this host, so the adverts are built without a context. Every
    // later call on them has to cope with that.
    platform::NativeExtensionHost absent;
    // A factor kept from an earlier test would be returned without asking this host, and the check
    // for 0.0 below would fail.
    zorvath::MoPub::reset();
    Adverts adverts(absent);
    EventLog interstitialLog(adverts.interstitial);
    EventLog videoLog(adverts.rewardedVideo);
    EventLog bannerLog(adverts.banner);

    EXPECT_FALSE(adverts.interstitial.hasContext());
    EXPECT_FALSE(adverts.interstitial.isReady());
    EXPECT_FALSE(adverts.interstitial.show());
    adverts.interstitial.load();
    EXPECT_FALSE(adverts.rewardedVideo.hasVideo("video-unit"));
    adverts.rewardedVideo.load("video-unit");
    adverts.rewardedVideo.show("video-unit");
    EXPECT_EQ(adverts.banner.x(), 0);
    EXPECT_EQ(adverts.banner.creativeHeight(), 0);
    EXPECT_EQ(zorvath::MoPub::adScaleFactor(absent), 0.0);
    absent.deliverStatusEvents();

    // The load and show calls above must not leave a word waiting either, so a listener hears
    // nothing at all, not even a failure.
    EXPECT_EQ(absent.pendingStatusCount(), 0u);
    EXPECT_TRUE(interstitialLog.heard.empty());
    EXPECT_TRUE(videoLog.heard.empty());
    EXPECT_TRUE(bannerLog.heard.empty());
    // Drops what MoPub keeps while this local host still exists, so later tests start afresh.
    zorvath::MoPub::reset();
}

TEST(MoPubEvent, CopyKeepsTypeAndFlags)
{
    const MoPubEvent plain(MoPubEvent::RV_COMPLETED);
    EXPECT_EQ(plain.type(), "MoPubEvent.RV_COMPLETED");
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
    // Both flags are set to true, the opposite of the defaults checked above, so a clone that lost
    // either one would show. The source is a temporary that is gone after this statement, so the
    // copy has to stand on its own.
    const MoPubEvent copy = MoPubEvent(MoPubEvent::LOADED, true, true).clone();
    EXPECT_EQ(copy.type(), "MoPubEvent.LOADED");
    EXPECT_TRUE(copy.bubbles());
    EXPECT_TRUE(copy.cancelable());
}

} // namespace
