#pragma once

#include "nativeExtensions/mopub/MoPubAdvert.h"

#include <string>

namespace zorvath {

class MoPubNativeAdOrientation;
class MoPubSize;

// A banner of one unit. Its position and size live on the native side and are asked for at every
// read; only the settings written through it are kept here.
class MoPubBanner final : public MoPubAdvert {
public:
    MoPubBanner(platform::NativeExtensionHost& host, std::string adUnitId, const MoPubSize& size);

    [[nodiscard]] const std::string& adUnitId() const { return _adUnitId; }
    void setAdUnitId(std::string adUnitId);
    [[nodiscard]] bool autorefresh() const { return _autoRefresh; }
    void setAutorefresh(bool autoRefresh);
    [[nodiscard]] bool testing() const { return _testing; }
    void setTesting(bool testing);
    [[nodiscard]] const MoPubNativeAdOrientation& nativeAdsOrientation() const { return *_nativeAdsOrientation; }
    void setNativeAdsOrientation(const MoPubNativeAdOrientation& orientation);

    [[nodiscard]] int x();
    void setX(int x);
    [[nodiscard]] int y();
    void setY(int y);
    [[nodiscard]] int width();
    // A width or height of its own means the banner no longer has one of the fixed sizes.
    void setWidth(int width);
    [[nodiscard]] int height();
    void setHeight(int height);
    // None after a write of width or height.
    [[nodiscard]] const MoPubSize* size() const { return _size; }
    void setSize(const MoPubSize& size);
    [[nodiscard]] int creativeWidth();
    [[nodiscard]] int creativeHeight();

    void load();
    void show();
    void remove();

private:
    [[nodiscard]] std::optional<std::string_view> eventTypeFor(std::string_view word) const override;

    std::string _adUnitId;
    bool _testing { false };
    bool _autoRefresh { true };
    const MoPubSize* _size { nullptr };
    const MoPubNativeAdOrientation* _nativeAdsOrientation;
};

} // namespace zorvath
