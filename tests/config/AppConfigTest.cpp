/*
 * Checks the build's compile-in settings for form as well as value: link parts, advert ids,
 * platform names and limits. Ids whose exact text is not pinned are tested by length and alphabet,
 * so replacing one with another of the same form still passes. The ids and links are only
 * inspected as text; nothing is opened.
 */
#include "config/AppConfig.h"
#include "config/Platform.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

namespace {

using zorvath::AppConfig;
using zorvath::Platform;

TEST(AppConfig, RateUrlIsTheStorePrefixFollowedByAListingIdThatKeepsTheLinkWhole)
{
    EXPECT_EQ(AppConfig::rateUrl, "market://details?id=" + std::string(AppConfig::rateStoreId));
    // An empty id would let the loop below pass without checking a character.
    ASSERT_FALSE(AppConfig::rateStoreId.empty());
    // These characters need no escaping in a query value. The unsigned char cast is needed because
    // isalnum is undefined for negative values.
    for (const char c : AppConfig::rateStoreId)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_') << AppConfig::rateStoreId;
}

TEST(AppConfig, ThisBuildIsForTheAndroidGoogleStoreWithAnAdvertUnitForEachUse)
{
    EXPECT_EQ(AppConfig::platform, Platform::android);
    EXPECT_EQ(AppConfig::store, Platform::google);
    // The set compares text and drops duplicates, so two uses with one id would leave fewer than
    // four.
    const std::set<std::string_view> units { AppConfig::interstitialPhoneId, AppConfig::interstitialTabletId,
        AppConfig::rewardedVideoPhoneId, AppConfig::rewardedVideoTabletId };
    EXPECT_EQ(units.size(), 4u) << "no two uses share a unit";
    EXPECT_TRUE(AppConfig::aboutUrl.starts_with("https://")) << AppConfig::aboutUrl;
}

TEST(AppConfig, SettingsHaveTheirDocumentedForm)
{
    EXPECT_EQ(AppConfig::analyticsId.size(), 20u);
    for (const char c : AppConfig::analyticsId)
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)));
    for (const std::string_view id : { AppConfig::interstitialPhoneId, AppConfig::interstitialTabletId,
             AppConfig::rewardedVideoPhoneId, AppConfig::rewardedVideoTabletId }) {
        EXPECT_EQ(id.size(), 32u) << id;
        // The range is spelled out because isxdigit would also accept capital letters.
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
    EXPECT_EQ(AppConfig::version, "1.0.1");
    EXPECT_EQ(AppConfig::maxLivesGainedPerSession, 2);
}

} // namespace
