/*
 * Forwards rewarded video requests to the native side and maps the status words that come back to
 * advert events. No unit id is stored: the one given to the constructor is only passed on for
 * initialisation, and the other calls take their own.
 */
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"

#include "nativeExtensions/mopub/InternalMessages.h"

#include <array>
#include <utility>

namespace zorvath {

MoPubRewardedVideo::MoPubRewardedVideo(platform::NativeExtensionHost& host, const std::string& adUnitId)
    : MoPubAdvert(host, "rewardedVideo")
{
    call("initialiseRewardedVideo", { adUnitId });
}

void MoPubRewardedVideo::load(const std::string& adUnitId)
{
    call("loadRewardedVideo", { adUnitId });
}

void MoPubRewardedVideo::show(const std::string& adUnitId)
{
    call("showRewardedVideo", { adUnitId });
}

bool MoPubRewardedVideo::hasVideo(const std::string& adUnitId)
{
    return platform::readBool(call("hasRewardedVideo", { adUnitId }));
}

std::optional<std::string_view> MoPubRewardedVideo::eventTypeFor(std::string_view word) const
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> EVENTS { {
        { InternalMessages::rewardedVideoLoadSuccess, MoPubEvent::LOADED },
        { InternalMessages::rewardedVideoLoadFailure, MoPubEvent::LOAD_FAILED },
        { InternalMessages::rewardedVideoStarted, MoPubEvent::RV_STARTED },
        { InternalMessages::rewardedVideoPlaybackError, MoPubEvent::RV_PLAYBACK_ERROR },
        { InternalMessages::rewardedVideoClosed, MoPubEvent::AD_CLOSED },
        { InternalMessages::rewardedVideoCompleted, MoPubEvent::RV_COMPLETED },
        { InternalMessages::rewardedVideoClicked, MoPubEvent::AD_CLICKED },
    } };
    // A linear search over seven pairs, each word compared whole. A word outside the table gives
    // no event.
    for (const auto& [status, event] : EVENTS) {
        if (word == status)
            return event;
    }
    return std::nullopt;
}

} // namespace zorvath
