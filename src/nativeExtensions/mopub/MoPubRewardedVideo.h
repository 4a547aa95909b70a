#pragma once

#include "nativeExtensions/mopub/MoPubAdvert.h"

#include <string>

namespace zorvath {

// Rewarded videos. The unit id travels with every call, so one object serves any unit.
class MoPubRewardedVideo final : public MoPubAdvert {
public:
    MoPubRewardedVideo(platform::NativeExtensionHost& host, const std::string& adUnitId);

    void load(const std::string& adUnitId);
    void show(const std::string& adUnitId);
    // Whether a video of the unit is held and can be shown.
    [[nodiscard]] bool hasVideo(const std::string& adUnitId);

private:
    [[nodiscard]] std::optional<std::string_view> eventTypeFor(std::string_view word) const override;
};

} // namespace zorvath
