#pragma once

#include "nativeExtensions/mopub/MoPubInterstitial.h"
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"

#include <memory>
#include <string>

namespace platform {
class NativeExtensionHost;
}

namespace zorvath {

class StatsStore;

// The game's one access to adverts: the units that suit the screen, chosen once, and one
// full-screen advert and one rewarded-video object for them.
class AdManager {
public:
    AdManager(const StatsStore& statsStore, platform::NativeExtensionHost& host);
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // None once disposed.
    [[nodiscard]] MoPubInterstitial* interstitial() const { return _interstitial.get(); }
    void loadInterstitial();
    void showInterstitial();
    [[nodiscard]] bool isInterstitialReady();
    [[nodiscard]] int levelsBetweenInterstitials() const;

    // Callers add and remove their event listeners here. None once disposed.
    [[nodiscard]] MoPubRewardedVideo* rewardedVideo() const { return _rewardedVideo.get(); }
    void loadRewardedVideo();
    void showRewardedVideo();
    [[nodiscard]] bool hasRewardedVideo();

    // Forgets both advert objects; their contexts are not closed by it.
    void dispose();

    [[nodiscard]] const std::string& interstitialUnitId() const { return interstitalId; }
    [[nodiscard]] const std::string& rewardedVideoUnitId() const { return rewardedVideoId; }

private:
    const StatsStore& statsStore;
    std::string interstitalId;
    std::string rewardedVideoId;
    std::unique_ptr<MoPubInterstitial> _interstitial;
    std::unique_ptr<MoPubRewardedVideo> _rewardedVideo;
};

} // namespace zorvath
