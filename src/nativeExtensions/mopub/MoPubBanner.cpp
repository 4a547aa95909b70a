/*
 * Drives a native banner by sending named calls through the base class. Setters for settings keep
 * the value and then pass it on, while position and size getters ask the native side each time and
 * read 0 without a context. Results of the commands come back as status words, which eventTypeFor
 * turns into events.
 */
#include "nativeExtensions/mopub/MoPubBanner.h"

#include "nativeExtensions/mopub/InternalMessages.h"
#include "nativeExtensions/mopub/MoPubNativeAdOrientation.h"
#include "nativeExtensions/mopub/MoPubSize.h"

namespace zorvath {

// The size is kept by address, so the caller's object must outlive its use here; the same holds
// for setSize and setNativeAdsOrientation.
MoPubBanner::MoPubBanner(platform::NativeExtensionHost& host, std::string adUnitId, const MoPubSize& size)
    : MoPubAdvert(host, "banner")
    , _adUnitId(std::move(adUnitId))
    , _size(&size)
    , _nativeAdsOrientation(&MoPubNativeAdOrientation::any)
{
    // The base constructor has already created the context, so the native banner can be set up at
    // once.
    call("initialiseBanner", { _adUnitId, size.id() });
}

void MoPubBanner::setAdUnitId(std::string adUnitId)
{
    _adUnitId = std::move(adUnitId);
    // Passes the field, because the parameter has just been moved from.
    call("setAdUnitId", { _adUnitId });
}

void MoPubBanner::setAutorefresh(bool autoRefresh)
{
    _autoRefresh = autoRefresh;
    call("setAutorefresh", { autoRefresh });
}

void MoPubBanner::setTesting(bool testing)
{
    _testing = testing;
    call("setTestMode", { testing });
}

void MoPubBanner::setNativeAdsOrientation(const MoPubNativeAdOrientation& orientation)
{
    _nativeAdsOrientation = &orientation;
    call("lockNativeAdsToOrientation", { orientation.id() });
}

int MoPubBanner::x()
{
    return platform::readInt(call("getPositionX"));
}

void MoPubBanner::setX(int x)
{
    call("setPositionX", { x });
}

int MoPubBanner::y()
{
    return platform::readInt(call("getPositionY"));
}

void MoPubBanner::setY(int y)
{
    call("setPositionY", { y });
}

int MoPubBanner::width()
{
    return platform::readInt(call("getWidth"));
}

void MoPubBanner::setWidth(int width)
{
    // Cleared even when the new width equals that of the old fixed size.
    _size = nullptr;
    call("setWidth", { width });
}

int MoPubBanner::height()
{
    return platform::readInt(call("getHeight"));
}

void MoPubBanner::setHeight(int height)
{
    _size = nullptr;
    call("setHeight", { height });
}

void MoPubBanner::setSize(const MoPubSize& size)
{
    _size = &size;
    // Only the id of the size is sent; width and height are still read from the native side.
    call("setSize", { size.id() });
}

int MoPubBanner::creativeWidth()
{
    return platform::readInt(call("getCreativeWidth"));
}

int MoPubBanner::creativeHeight()
{
    return platform::readInt(call("getCreativeHeight"));
}

void MoPubBanner::load()
{
    // Returns no result: success or failure is known only from the LOADED or LOAD_FAILED event.
    call("loadBanner");
}

void MoPubBanner::show()
{
    call("showBanner");
}

void MoPubBanner::remove()
{
    call("removeBanner");
}

std::optional<std::string_view> MoPubBanner::eventTypeFor(std::string_view word) const
{
    if (word == InternalMessages::bannerLoaded)
        return MoPubEvent::LOADED;
    if (word == InternalMessages::bannerFailedToLoad)
        return MoPubEvent::LOAD_FAILED;
    if (word == InternalMessages::bannerAdClicked)
        return MoPubEvent::AD_CLICKED;
    if (word == InternalMessages::bannerAdClosed)
        return MoPubEvent::AD_CLOSED;
    // Words meant for other kinds of advert end here, and onStatus then dispatches nothing.
    return std::nullopt;
}

} // namespace zorvath
