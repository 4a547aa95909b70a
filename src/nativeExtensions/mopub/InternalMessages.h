/*
 * Holds the exact words by which native advert statuses are recognised. An advert object compares
 * an incoming word with these and turns a match into an event, so a changed spelling would match
 * nothing and its event would stop coming.
 */
#pragma once

#include <string_view>

namespace zorvath {

// The status words the advert extension's native side sends, each equal to its constant's name.
class InternalMessages {
public:
    InternalMessages() = delete;

    // MoPubBanner maps these four one to one to its loaded, failed, clicked and closed events.
    static constexpr std::string_view bannerLoaded = "bannerLoaded";
    static constexpr std::string_view bannerFailedToLoad = "bannerFailedToLoad";
    static constexpr std::string_view bannerAdClicked = "bannerAdClicked";
    static constexpr std::string_view bannerAdClosed = "bannerAdClosed";
    // This group has no word for a click, unlike the banner and rewarded video groups.
    static constexpr std::string_view interstitialLoaded = "interstitialLoaded";
    static constexpr std::string_view interstitialFailedToLoad = "interstitialFailedToLoad";
    static constexpr std::string_view interstitialClosed = "interstitialClosed";
    static constexpr std::string_view interstitialExpired = "interstitialExpired";
    // Loading is worded differently here, with LoadSuccess and LoadFailure, so these names cannot
    // be derived from the other groups.
    static constexpr std::string_view rewardedVideoLoadSuccess = "rewardedVideoLoadSuccess";
    static constexpr std::string_view rewardedVideoLoadFailure = "rewardedVideoLoadFailure";
    static constexpr std::string_view rewardedVideoStarted = "rewardedVideoStarted";
    static constexpr std::string_view rewardedVideoPlaybackError = "rewardedVideoPlaybackError";
    static constexpr std::string_view rewardedVideoClosed = "rewardedVideoClosed";
    static constexpr std::string_view rewardedVideoCompleted = "rewardedVideoCompleted";
    static constexpr std::string_view rewardedVideoClicked = "rewardedVideoClicked";
};

} // namespace zorvath
