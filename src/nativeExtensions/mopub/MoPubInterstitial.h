#pragma once

#include "nativeExtensions/mopub/MoPubAdvert.h"

#include <string>

namespace zorvath {

// A full-screen advert of one unit.
class MoPubInterstitial final : public MoPubAdvert {
public:
    MoPubInterstitial(platform::NativeExtensionHost& host, std::string adUnitId);

    [[nodiscard]] const std::string& adUnitId() const { return _adUnitId; }
    [[nodiscard]] bool isReady();
    [[nodiscard]] bool testing() const { return _testing; }
    void setTesting(bool testing);
    void load();
    // True when the advert is shown.
    bool show();

private:
    [[nodiscard]] std::optional<std::string_view> eventTypeFor(std::string_view word) const override;

    std::string _adUnitId;
    bool _testing { false };
};

} // namespace zorvath
