#include "display/AdManager.h"

#include "config/AppConfig.h"
#include "config/ScreenSize.h"
#include "data/Id.h"
#include "data/StatsStore.h"
#include "nativeExtensions/mopub/MoPub.h"

#include <cstdint>

namespace zorvath {

AdManager::AdManager(const StatsStore& statsStore, platform::NativeExtensionHost& host)
    : statsStore(statsStore)
{
    // The scale factor comes first: it opens the device-wide context before the adverts' own.
    // A factor of 0 (no answer) makes both sides infinite, so the tablet pair is chosen.
    const double scaleFactor = MoPub::adScaleFactor(host);
    const double width = ScreenSize::stageWidth / scaleFactor;
    const double height = ScreenSize::stageHeight / scaleFactor;
    const bool tablet = width >= 1024 && height >= 768;
    interstitalId = tablet ? AppConfig::interstitialTabletId : AppConfig::interstitialPhoneId;
    rewardedVideoId = tablet ? AppConfig::rewardedVideoTabletId : AppConfig::rewardedVideoPhoneId;
    _interstitial = std::make_unique<MoPubInterstitial>(host, interstitalId);
    _rewardedVideo = std::make_unique<MoPubRewardedVideo>(host, rewardedVideoId);
}

void AdManager::loadInterstitial()
{
    if (_interstitial != nullptr)
        _interstitial->load();
}

void AdManager::showInterstitial()
{
    if (_interstitial != nullptr)
        (void)_interstitial->show();
}

bool AdManager::isInterstitialReady()
{
    return _interstitial != nullptr && _interstitial->isReady();
}

int AdManager::levelsBetweenInterstitials() const
{
    // The number of the game now being played; wide enough for a count held at the int's top.
    const std::int64_t game = static_cast<std::int64_t>(statsStore.retrieve(Id::statsGamesPlayed)) + 1;
    if (game > 30)
        return 2;
    if (game >= 10)
        return 3;
    if (game >= 2)
        return 4;
    return 5;
}

void AdManager::loadRewardedVideo()
{
    if (_rewardedVideo != nullptr)
        _rewardedVideo->load(rewardedVideoId);
}

void AdManager::showRewardedVideo()
{
    if (_rewardedVideo != nullptr)
        _rewardedVideo->show(rewardedVideoId);
}

bool AdManager::hasRewardedVideo()
{
    return _rewardedVideo != nullptr && _rewardedVideo->hasVideo(rewardedVideoId);
}

void AdManager::dispose()
{
    _interstitial.reset();
    _rewardedVideo.reset();
}

} // namespace zorvath
