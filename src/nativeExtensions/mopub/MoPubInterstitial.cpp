/*
 * Forwards requests for a full-screen advert to the native side as named calls, and turns the
 * status words that come back into advert events. The constructor passes the unit id on first, so
 * the later calls carry no id.
 */
#include "nativeExtensions/mopub/MoPubInterstitial.h"

#include "nativeExtensions/mopub/InternalMessages.h"

namespace zorvath {

MoPubInterstitial::MoPubInterstitial(platform::NativeExtensionHost& host, std::string adUnitId)
    : MoPubAdvert(host, "interstitial")
    , _adUnitId(std::move(adUnitId))
{
    call("initialiseInterstitial", { _adUnitId });
}

bool MoPubInterstitial::isReady()
{
    return platform::readBool(call("getInterstitialReady"));
}

void MoPubInterstitial::setTesting(bool testing)
{
    // The flag is kept here as well, so testing() answers without a native call.
    _testing = testing;
    call("setInterstitialTestMode", { testing });
}

void MoPubInterstitial::load()
{
    call("loadInterstitial");
}

bool MoPubInterstitial::show()
{
    return platform::readBool(call("showInterstitial"));
}

std::optional<std::string_view> MoPubInterstitial::eventTypeFor(std::string_view word) const
{
    if (word == InternalMessages::interstitialLoaded)
        return MoPubEvent::LOADED;
    if (word == InternalMessages::interstitialFailedToLoad)
        return MoPubEvent::LOAD_FAILED;
    // An expired advert is gone just as a closed one is.
    if (word == InternalMessages::interstitialClosed || word == InternalMessages::interstitialExpired)
        return MoPubEvent::AD_CLOSED;
    return std::nullopt;
}

} // namespace zorvath
