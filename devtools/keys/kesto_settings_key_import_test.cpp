/*
 * Runs the key import on small sheets held in strings and checks the settings that come out. Most
 * cases go through Import, which adds the header line and returns the changed settings; the
 * empty-sheet case calls ParseFromCsv itself because it needs the result. Cases that check log
 * lines capture the log around the import and stop the capture afterwards.
 */
#include "devtools/keys/kesto_settings_key_import.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace devtools {
namespace {

using framework::KestoFrameworkSettings;
using framework::KestoPlatformSpecificString;

// The parser skips the header, so a sheet without this line would lose its first data row.
constexpr const char* kHeader = "Type,Data,Platform,Value\n";

// Takes the settings by value, so the caller's copy stays untouched and the outcome is seen in the
// returned one alone.
KestoFrameworkSettings Import(const std::string& rows, KestoFrameworkSettings settings = {}) {
    // A named string, because the parser gets a view of it and the text must live through the
    // call.
    std::string sheet = kHeader + rows;
    KestoSettingsKeyImport::ParseFromCsv(settings, std::string_view(sheet));
    return settings;
}

// kestoevent_2 comes first in the sheet and so in the list, although it sorts after kestoevent_1.
// Its second Android row is ignored, the "Other" row fails the Type test, and the appopen_ row
// goes to the day events.
TEST(KeyImportTest, PairsEventRowsByDataInFirstSeenOrder) {
    KestoFrameworkSettings settings = Import(
        "Attribution,kestoevent_2,iOS,i2\n"
        "Attribution,kestoevent_1,Android,a1\n"
        "Attribution,kestoevent_2,Android,a2\n"
        "Attribution,kestoevent_2,Android,ignored\n"
        "Other,kestoevent_3,iOS,notattribution\n"
        "Attribution,appopen_1,iOS,d1\n");
    ASSERT_EQ(settings.ReachLevelEvents.size(), 2u);
    EXPECT_EQ(settings.ReachLevelEvents[0].EventId(), KestoPlatformSpecificString("i2", "a2"));
    EXPECT_EQ(settings.ReachLevelEvents[1].EventId(), KestoPlatformSpecificString("", "a1"));
    ASSERT_EQ(settings.ReachDayEvents.size(), 1u);
    EXPECT_EQ(settings.ReachDayEvents[0].EventId(), KestoPlatformSpecificString("d1", ""));
}

TEST(KeyImportTest, LevelEventsKeepTheAssetsIndexesByPosition) {
    KestoFrameworkSettings settings;
    // Two existing events against three imported ones leave the third without an old index to take
    // over.
    settings.ReachLevelEvents.resize(2);
    settings.ReachLevelEvents[0].SetLevelIndex(5);
    settings.ReachLevelEvents[1].SetLevelIndex(10);
    settings = Import(
        "Attribution,kestoevent_a,iOS,a\n"
        "Attribution,kestoevent_b,iOS,b\n"
        "Attribution,kestoevent_c,iOS,c\n",
        settings);
    ASSERT_EQ(settings.ReachLevelEvents.size(), 3u);
    EXPECT_EQ(settings.ReachLevelEvents[0].LevelIndex(), 5);
    EXPECT_EQ(settings.ReachLevelEvents[1].LevelIndex(), 10);
    // Position 2 has no old counterpart, so the index keeps the default of a new event.
    EXPECT_EQ(settings.ReachLevelEvents[2].LevelIndex(), 0);
    EXPECT_EQ(settings.ReachLevelEvents[2].EventId().iOS, "c");
}

// The second iOS game key shows that the first row wins, and the padded values show which fields
// are trimmed. Sides without a row come out empty.
TEST(KeyImportTest, KeysAndAdUnitsTakeTheFirstRowPerPlatformTrimmed) {
    KestoFrameworkSettings settings = Import(
        "ProductAnalytics,Game Key,iOS, gi \n"
        "ProductAnalytics,Game Key,Android,ga\n"
        "ProductAnalytics,Game Key,iOS,second\n"
        "ProductAnalytics,Secret Key,Android,sa\n"
        "Mediation,SDK Key,iOS, sdk \n"
        "MediationAds,Banner,iOS, b \n"
        "MediationAds,Rewarded,Android,r\n"
        "AdNetwork,App Id,Android, app \n");
    EXPECT_EQ(settings.ProductAnalyticsKeys.GameKey, KestoPlatformSpecificString("gi", "ga"));
    EXPECT_EQ(settings.ProductAnalyticsKeys.SecretKey, KestoPlatformSpecificString("", "sa"));
    EXPECT_EQ(settings.MediationSdkKey(), "sdk");
    EXPECT_EQ(settings.MediationAdUnits().BannerAdUnit, KestoPlatformSpecificString("b", ""));
    EXPECT_EQ(settings.MediationAdUnits().RewardedVideoAdUnit,
              KestoPlatformSpecificString("", "r"));
    // The application id is taken as it stands.
    EXPECT_EQ(settings.AdNetworkAppIdentifier, KestoPlatformSpecificString("", " app "));
}

// The sheet has a row, so the import runs all its steps; the pairs survive because no row matches
// them, not because the import stopped early.
TEST(KeyImportTest, StepsWithoutMatchingRowsKeepTheCurrentValues) {
    KestoFrameworkSettings settings;
    settings.AdNetworkAppIdentifier = KestoPlatformSpecificString("appI", "appA");
    settings.ProductAnalyticsKeys.GameKey = KestoPlatformSpecificString("gi", "ga");
    settings = Import("Unrelated,Row,iOS,x\n", settings);
    EXPECT_EQ(settings.AdNetworkAppIdentifier, KestoPlatformSpecificString("appI", "appA"));
    EXPECT_EQ(settings.ProductAnalyticsKeys.GameKey, KestoPlatformSpecificString("gi", "ga"));
}

TEST(KeyImportTest, EmptySheetLogsAndLeavesTheSettings) {
    KestoFrameworkSettings settings;
    settings.AdNetworkAppIdentifier = KestoPlatformSpecificString("keep", "keep");
    platform::Log::StartCapture();
    // The header alone gives no rows, which takes the error path before any step touches the
    // settings.
    std::string sheet = kHeader;
    auto result = KestoSettingsKeyImport::ParseFromCsv(settings, std::string_view(sheet));
    EXPECT_TRUE(platform::Log::CapturedContains("[KestoFramework] Csv parse result is empty!",
                                                platform::LogLevel::Error));
    platform::Log::StopCapture();
    EXPECT_FALSE(result.imported);
    EXPECT_EQ(settings.AdNetworkAppIdentifier, KestoPlatformSpecificString("keep", "keep"));
}

TEST(KeyImportTest, ShortLineIsSkippedAndTheRestImported) {
    platform::Log::StartCapture();
    // The first line has two of the four required columns; the second is complete and must still
    // arrive.
    KestoFrameworkSettings settings = Import("AdNetwork,App Id\nAdNetwork,App Id,iOS,id\n");
    EXPECT_TRUE(platform::Log::CapturedContains("[KestoFramework] Csv parse is successful!",
                                                platform::LogLevel::Info));
    platform::Log::StopCapture();
    EXPECT_EQ(settings.AdNetworkAppIdentifier.iOS, "id");
}

}  // namespace
}  // namespace devtools
