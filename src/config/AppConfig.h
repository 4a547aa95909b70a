/*
 * Gathers the settings of a build as static constants that are read through the class name. A
 * value is changed by editing it here or in the build settings and compiling again, not at run
 * time.
 */
#pragma once

#include "config/BuildSettings.h"

#include <string>
#include <string_view>

namespace zorvath {

// The constants of this build. The settings (links, analytics key, advert units, platform, store)
// come from the generated build header; the rest are fixed here.
class AppConfig {
public:
    // No object can be made, as there is no state for one to hold.
    AppConfig() = delete;

    // `version` and `build` are independent literals; changing one leaves the other as it is.
    static constexpr std::string_view version = "1.0.1";
    static constexpr std::string_view build = "10.1.0";
    static constexpr int maxLivesGainedPerSession = 2;
    static constexpr int levelsToSuppressInterstitials = 2;
    static constexpr std::string_view aboutUrl = zorvath::build::aboutUrl;
    static constexpr bool debug = false;
    static constexpr bool adTesting = false;
    static constexpr bool showFPSCounter = false;
    static constexpr std::string_view platform = zorvath::build::platform;
    static constexpr std::string_view store = zorvath::build::store;
    static constexpr std::string_view rateStoreId = zorvath::build::rateStoreId;
    // Joined when the program starts, so unlike its neighbours it cannot be used in constant
    // expressions. `inline` gives all source files the same string.
    static inline const std::string rateUrl = std::string("market://details?id=") + zorvath::build::rateStoreId;
    // These flags are worded negatively, so code asking whether a feature is on has to negate
    // them, unlike showFPSCounter.
    static constexpr bool disableAnimatedTiers = true;
    static constexpr bool disableAnimatedTv = true;
    static constexpr bool disableBallTrail = false;
    static constexpr bool disableCameras = true;
    static constexpr bool disableSearchlights = true;
    static constexpr std::string_view analyticsId = zorvath::build::analyticsId;
    static constexpr std::string_view interstitialPhoneId = zorvath::build::interstitialPhoneId;
    static constexpr std::string_view interstitialTabletId = zorvath::build::interstitialTabletId;
    static constexpr std::string_view rewardedVideoPhoneId = zorvath::build::rewardedVideoPhoneId;
    static constexpr std::string_view rewardedVideoTabletId = zorvath::build::rewardedVideoTabletId;
};

} // namespace zorvath
