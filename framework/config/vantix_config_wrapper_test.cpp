/*
 * Drives config records through an in-memory provider: a test hands it JSON text, the provider
 * raises its notice during that call, and the record can be checked on the next line. Outcomes are
 * read from two sides, the record's data and the captured log, whose messages tell a replaced
 * record from a kept one. The parameterized suite covers what a sequence of texts does to the
 * data. The single tests cover the order of Init, Dispose and destruction, a missing provider, and
 * typed copying.
 */
#include "framework/config/vantix_config_wrapper.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/config/kesto_framework_configs.h"
#include "framework/config/kesto_standard_setup_configs.h"
#include "framework/config/placeholder_app_configuration.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

// Both texts must match the wrapper's log messages. Several tests expect a count of zero, and
// those would still pass if the wording drifted apart. The wrapper appends the record's JSON to
// kLoaded, so that one is only the start of a message.
constexpr const char* kNoSection = "Vantix data doesn't contain GameParameterData.";
constexpr const char* kLoaded = "GameParameterData from Vantix: ";

// A fresh world per test captures the log.
class ConfigRecordTest : public platform::testing::WorldTest {
  protected:
    // Shared by the test and its records. It starts with nothing fetched, so Init on a record only
    // subscribes until a text or the embedded default has been loaded.
    std::shared_ptr<PlaceholderAppConfiguration> remote =
        std::make_shared<PlaceholderAppConfiguration>();
};

// What one remote text does to a record that starts from non-default asset values.
struct SectionCase {
    const char* name;
    std::vector<std::string> texts;  // set one after another
    bool expectLoaded;               // the last set replaced the record
    bool isAdsEnabled;
    float interstitialFrequency;
    bool maxAutoShowBanner;
    bool isAppRaterEnabled;
    int coldStartSessions;
    int softLaunchSessions;
    std::string latestAppVersion;
};

class RemoteSectionTest : public ConfigRecordTest,
                          public ::testing::WithParamInterface<SectionCase> {};

// Each value checked by the cases starts away from its coded default, so the source of a result is
// visible: an interstitial frequency of 99 means the asset's record was kept, 20 means a section
// replaced it without naming that key.
KestoFrameworkConfigData AssetValues() {
    KestoFrameworkConfigData asset;
    asset.isAdsEnabled = false;
    asset.interstitialFrequency = 99.0f;
    asset.maxAutoShowBanner = false;
    asset.isAppRaterEnabled = false;
    asset.sessionBeforeFirstAppOpenColdStartSoftLaunch = 7;
    asset.sessionBeforeFirstAppOpenSoftLaunchSoftLaunch = 8;
    asset.latestAppVersion = "asset";
    return asset;
}

TEST_P(RemoteSectionTest, ReplacesOrKeepsTheRecord) {
    const SectionCase& c = GetParam();
    KestoFrameworkConfigs configs(remote, AssetValues());
    // Nothing is fetched yet, so this only subscribes; each text in the loop then reaches the
    // record through the notice.
    configs.Init();
    for (const std::string& text : c.texts)
        remote->SetConfigText(text);

    const KestoFrameworkConfigData& d = configs.Data();
    EXPECT_EQ(d.IsAdsEnabled(), c.isAdsEnabled);
    EXPECT_FLOAT_EQ(d.InterstitialFrequency(), c.interstitialFrequency);
    EXPECT_EQ(d.maxAutoShowBanner, c.maxAutoShowBanner);
    EXPECT_EQ(d.IsAppRaterEnabled(), c.isAppRaterEnabled);
    EXPECT_EQ(d.SessionBeforeFirstAppOpenColdStart(), c.coldStartSessions);
    EXPECT_EQ(d.SessionBeforeFirstAppOpenSoftLaunch(), c.softLaunchSessions);
    EXPECT_EQ(d.LatestAppVersion(), c.latestAppVersion);
    EXPECT_TRUE(configs.AppConfigLoaded());
    // The log covers the whole run. After malformed text the provider keeps its earlier
    // configuration and still raises the notice, so the record reloads the old section and no
    // missing-section warning appears.
    EXPECT_EQ(tw.LogContains(kNoSection, platform::LogLevel::Warning), !c.expectLoaded);
    // In the rows with two texts the first one always loads, so the message is present even when
    // the second leaves the record alone.
    EXPECT_EQ(tw.LogContains(kLoaded, platform::LogLevel::Info),
              c.expectLoaded || c.texts.size() > 1);
}

// A section is taken whole or not at all. In WrongTypeLeavesTheRecord the valid isAdsEnabled of
// true is dropped along with the bad frequency, so the result stays false and 99. In
// SecondSetReplacesTheFirst the frequency of 7.5 does not survive the second section, which lacks
// the key and so brings back 20.
const SectionCase kSectionCases[] = {
    {"Absent",
     {R"({"Other": {"isAdsEnabled": true}})"},
     false,
     false,
     99.0f,
     false,
     false,
     7,
     8,
     "asset"},
    {"PartialTakesCodedDefaults",
     {R"({"KestoFrameworkConfigData": {"isAdsEnabled": false}})"},
     true,
     false,
     20.0f,
     true,
     true,
     1,
     1,
     "0.0.0"},
    {"RenamedKeys",
     {R"({"KestoFrameworkConfigData": {"autoShowBanner": false, "IsAppRaterEnabled": false,
          "sessionBeforeFirstAppOpenColdStartSoftLaunch": 3,
          "sessionBeforeFirstAppOpenSoftLaunchSoftLaunch": 4}})"},
     true,
     true,
     20.0f,
     false,
     false,
     3,
     4,
     "0.0.0"},
    {"FieldNamesAreNotKeys",
     {R"({"KestoFrameworkConfigData": {"maxAutoShowBanner": false, "isAppRaterEnabled": false,
          "IsAdsEnabled": false}})"},
     true,
     true,
     20.0f,
     true,
     true,
     1,
     1,
     "0.0.0"},
    {"WrongTypeLeavesTheRecord",
     {R"({"KestoFrameworkConfigData": {"isAdsEnabled": true, "interstitialFrequency": "often"}})"},
     false,
     false,
     99.0f,
     false,
     false,
     7,
     8,
     "asset"},
    {"SectionNotAnObject",
     {R"({"KestoFrameworkConfigData": [1, 2]})"},
     false,
     false,
     99.0f,
     false,
     false,
     7,
     8,
     "asset"},
    {"UnknownKeysIgnored",
     {R"({"KestoFrameworkConfigData": {"latestAppVersion": "2.1", "noSuchKey": {"deep": [1]}}})"},
     true,
     true,
     20.0f,
     true,
     true,
     1,
     1,
     "2.1"},
    {"SecondSetReplacesTheFirst",
     {R"({"KestoFrameworkConfigData": {"interstitialFrequency": 7.5, "latestAppVersion": "3"}})",
      R"({"KestoFrameworkConfigData": {"isAdsEnabled": false}})"},
     true,
     false,
     20.0f,
     true,
     true,
     1,
     1,
     "0.0.0"},
    {"LaterAbsentSectionKeepsTheLoadedOne",
     {R"({"KestoFrameworkConfigData": {"latestAppVersion": "3"}})", R"({})"},
     false,
     true,
     20.0f,
     true,
     true,
     1,
     1,
     "3"},
    {"MalformedTextKeepsTheLoadedOne",
     {R"({"KestoFrameworkConfigData": {"latestAppVersion": "3"}})", R"({"KestoFramework)"},
     true,
     true,
     20.0f,
     true,
     true,
     1,
     1,
     "3"},
};

// The row's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Sections, RemoteSectionTest, ::testing::ValuesIn(kSectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigRecordTest, WrongTypeIsLoggedWithTheSectionAndKey) {
    KestoFrameworkConfigs configs(remote);
    configs.Init();
    remote->SetConfigText(R"({"KestoFrameworkConfigData": {"mediationType": "MAX"}})");
    EXPECT_TRUE(tw.LogContains("\"KestoFrameworkConfigData\"", platform::LogLevel::Warning));
    EXPECT_TRUE(tw.LogContains("\"mediationType\" is a string", platform::LogLevel::Warning));
    // The warning gives the key and the kind of value found, but not the value itself.
    EXPECT_FALSE(tw.LogContains("\"MAX\""));
}

// The autoShowBanner flag counts only for mediation type 0; for types 1 and 2 the banner shows
// whatever the flag says.
TEST_F(ConfigRecordTest, AutoShowBannerTruthTable) {
    struct Row {
        int mediationType;
        bool autoShowBanner;
        bool expected;
    };
    const Row rows[] = {{0, true, true}, {0, false, false}, {1, false, true},
                        {1, true, true}, {2, false, true},  {2, true, true}};
    for (const Row& row : rows) {
        auto data = JsonRecord::FromJson<KestoFrameworkConfigData>(
            {{"mediationType", row.mediationType}, {"autoShowBanner", row.autoShowBanner}});
        ASSERT_TRUE(data);
        EXPECT_EQ(data->AutoShowBanner(), row.expected)
            << "mediation " << row.mediationType << " autoShowBanner " << row.autoShowBanner;
    }
}

TEST_F(ConfigRecordTest, LoadsAtInitWhenAlreadyFetchedAndFollowsLaterSets) {
    // Set before the record exists, so its notice is missed and only the status check in Init can
    // load it.
    remote->SetConfigText(R"({"KestoStandardSetupConfigData": {"activeGameSetup": "b"}})");
    KestoStandardSetupConfigs setup(remote);
    std::vector<bool> loaded;
    platform::Connection watch =
        setup.AppConfigLoadedProperty().SubscribeToChanges([&](bool v) { loaded.push_back(v); });
    EXPECT_FALSE(setup.AppConfigLoaded());
    setup.Init();
    // Exactly one entry: subscribing does not report the current false, and Init changes the
    // property once.
    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_EQ(setup.Data().ActiveGameSetup(), "b");
    EXPECT_TRUE(setup.AppConfigLoaded());

    remote->SetConfigText(R"({"KestoStandardSetupConfigData": {"lowFPSThreshold": 30}})");
    // The second section lacks activeGameSetup, so the value returns to the coded default instead
    // of staying "b".
    EXPECT_EQ(setup.Data().ActiveGameSetup(), "default");
    EXPECT_EQ(setup.Data().LowFPSThreshold(), 30);
}

TEST_F(ConfigRecordTest, NotFetchedAtInitKeepsAssetValuesUntilTheFirstSet) {
    KestoStandardSetupConfigData asset;
    asset.qualityUpdateInterval = 5;
    KestoStandardSetupConfigs setup(remote, asset);
    setup.Init();
    EXPECT_EQ(setup.Data().QualityUpdateInterval(), 5);
    EXPECT_FALSE(setup.AppConfigLoaded());
    // Without a fetched configuration Init makes no load attempt, so there is nothing to warn
    // about.
    EXPECT_EQ(tw.LogCount(kNoSection), 0);
}

TEST_F(ConfigRecordTest, MissingSectionWarnsOncePerSet) {
    KestoFrameworkConfigs configs(remote);
    configs.Init();
    remote->SetConfigText("{}");
    remote->SetConfigText("{}");
    EXPECT_EQ(tw.LogCount(kNoSection), 2);
}

TEST_F(ConfigRecordTest, SecondInitSubscribesAndLoadsNothing) {
    remote->SetConfigText(R"({"KestoFrameworkConfigData": {"latestAppVersion": "1"}})");
    KestoFrameworkConfigs configs(remote);
    configs.Init();
    configs.Init();
    EXPECT_EQ(tw.LogCount(kLoaded), 1);
    remote->SetConfigText(R"({"KestoFrameworkConfigData": {"latestAppVersion": "2"}})");
    // One message from the first Init and one from this set; a doubled subscription would give
    // three.
    EXPECT_EQ(tw.LogCount(kLoaded), 2);
}

TEST_F(ConfigRecordTest, DisposeUnsubscribesAndKeepsDataUntilTheNextInit) {
    KestoFrameworkConfigs configs(remote);
    configs.Init();
    remote->SetConfigText(R"({"KestoFrameworkConfigData": {"latestAppVersion": "1"}})");
    configs.BeforeDispose();
    configs.Dispose();
    EXPECT_FALSE(configs.IsInit());
    EXPECT_FALSE(configs.AppConfigLoaded());
    // The provider now holds "2", but the disposed record no longer hears the notice and stays at
    // "1".
    remote->SetConfigText(R"({"KestoFrameworkConfigData": {"latestAppVersion": "2"}})");
    EXPECT_EQ(configs.Data().LatestAppVersion(), "1");

    configs.Init();  // a restart: the configuration is still fetched, so it loads at once
    EXPECT_EQ(configs.Data().LatestAppVersion(), "2");
}

TEST_F(ConfigRecordTest, RecordDestroyedBeforeItsProviderLeavesNoSubscription) {
    {
        KestoFrameworkConfigs configs(remote);
        configs.Init();
    }
    remote->SetConfigText(R"({"KestoFrameworkConfigData": {}})");  // must not reach a freed record
    // Init had nothing to load and the record was gone before the set, so any message would come
    // from a subscription left behind.
    EXPECT_EQ(tw.LogCount(kLoaded), 0);
}

TEST_F(ConfigRecordTest, NoProviderKeepsTheAssetValues) {
    KestoFrameworkConfigs configs;
    configs.Init();
    // Init marks the record initialized before it looks for a provider, so one supplied later is
    // subscribed to at once.
    EXPECT_TRUE(configs.IsInit());
    EXPECT_EQ(configs.Data().LatestAppVersion(), "0.0.0");
    EXPECT_TRUE(tw.LogContains("no app configuration", platform::LogLevel::Warning));
}

TEST_F(ConfigRecordTest, EmbeddedDefaultFeedsBothRecordsWithTheirCodedDefaults) {
    KestoFrameworkConfigs framework(remote);
    KestoStandardSetupConfigs setup(remote);
    framework.Init();
    setup.Init();
    ASSERT_TRUE(remote->LoadEmbeddedDefault());
    EXPECT_EQ(remote->CurrentAppConfigStatus(), AppConfigStatus::Fetched);
    // One load raises one notice, and each of the two records logs its own message.
    EXPECT_EQ(tw.LogCount(kLoaded), 2);
    EXPECT_EQ(tw.LogCount(kNoSection), 0);
    // The shipped default restates the coded defaults key for key.
    EXPECT_EQ(JsonRecord::ToJson(framework.Data()), JsonRecord::ToJson(KestoFrameworkConfigData{}));
    EXPECT_EQ(JsonRecord::ToJson(setup.Data()), JsonRecord::ToJson(KestoStandardSetupConfigData{}));
}

TEST_F(ConfigRecordTest, ConfigDataSetRefusesAnotherRecordType) {
    KestoFrameworkConfigs configs;
    KestoStandardSetupConfigData other;
    // The reference cast throws before the assignment, so the record's data is untouched.
    EXPECT_THROW(configs.SetConfigData(other), std::bad_cast);
    KestoFrameworkConfigData mine;
    mine.firstRatingThreshold = 4;
    configs.SetConfigData(mine);
    EXPECT_EQ(configs.Data().FirstRatingThreshold(), 4);
}

TEST_F(ConfigRecordTest, CopyFromMakesADeepCopyOrRefusesOtherData) {
    KestoFrameworkConfigs configs;
    KestoFrameworkConfigData from;
    from.latestAppVersion = "5.0";
    from.mediationType = MediationType::Ironsource;
    configs.CopyFrom(&from);
    EXPECT_EQ(configs.Data().LatestAppVersion(), "5.0");
    EXPECT_EQ(configs.Data().MediationType(), MediationType::Ironsource);

    KestoStandardSetupConfigData other;
    configs.CopyFrom(&other);
    configs.CopyFrom(nullptr);
    // Another record type and a null pointer both fail the pointer cast and log the same text,
    // hence two; neither throws, unlike SetConfigData.
    EXPECT_EQ(tw.LogCount("Could not copy from null data"), 2);
    EXPECT_EQ(configs.Data().LatestAppVersion(), "5.0");
}

}  // namespace
}  // namespace framework
