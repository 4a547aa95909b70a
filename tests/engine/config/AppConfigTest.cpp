/*
 * Compares the app's settings with the values in the build header and checks the form of its
 * service ids.
 */
#include "config/AppConfig.h"
#include "config/Platform.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using zorvath::AppConfig;
using zorvath::Platform;

TEST(AppConfig, RateUrlIsTheStorePrefixFollowedByTheListingId)
{
    EXPECT_EQ(AppConfig::rateUrl, "market://details?id=" + std::string(AppConfig::rateStoreId));
    // Together the two checks tie the whole rate URL to the id in the build header.
    EXPECT_EQ(AppConfig::rateStoreId, zorvath::build::rateStoreId);
}

// These comparisons hold for whatever values the header carries, so a malformed id passes here and
// is caught only by the test of the forms.
TEST(AppConfig, SettingsComeFromTheBuildHeader)
{
    EXPECT_EQ(AppConfig::platform, zorvath::build::platform);
    EXPECT_EQ(AppConfig::store, zorvath::build::store);
    EXPECT_EQ(AppConfig::analyticsId, zorvath::build::analyticsId);
    EXPECT_EQ(AppConfig::aboutUrl, zorvath::build::aboutUrl);
    EXPECT_EQ(AppConfig::interstitialPhoneId, zorvath::build::interstitialPhoneId);
    EXPECT_EQ(AppConfig::interstitialTabletId, zorvath::build::interstitialTabletId);
    EXPECT_EQ(AppConfig::rewardedVideoPhoneId, zorvath::build::rewardedVideoPhoneId);
    EXPECT_EQ(AppConfig::rewardedVideoTabletId, zorvath::build::rewardedVideoTabletId);
}

TEST(AppConfig, SettingsHaveTheirDocumentedForm)
{
    EXPECT_EQ(AppConfig::analyticsId.size(), 20u);
    // The character functions are undefined for negative values, which a plain char can have,
    // hence the casts.
    for (const char c : AppConfig::analyticsId)
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)));
    for (const std::string_view id : { AppConfig::interstitialPhoneId, AppConfig::interstitialTabletId,
             AppConfig::rewardedVideoPhoneId, AppConfig::rewardedVideoTabletId }) {
        // An advert id is 32 hexadecimal digits in lower case; upper-case letters fail.
        EXPECT_EQ(id.size(), 32u) << id;
        for (const char c : id)
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f')) << id;
    }
}

TEST(AppConfig, PlatformIdsAreTheirTexts)
{
    EXPECT_EQ(Platform::desktop, "desktop");
    EXPECT_EQ(Platform::ios, "iOS");
    EXPECT_EQ(Platform::android, "android");
    EXPECT_EQ(Platform::google, "google");
    // The version and the limit are written out here, so changing either setting means changing
    // this test too.
    EXPECT_EQ(AppConfig::version, "1.0.1");
    EXPECT_EQ(AppConfig::maxLivesGainedPerSession, 2);
}

} // namespace
