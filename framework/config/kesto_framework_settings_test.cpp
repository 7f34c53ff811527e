/*
 * Exercises the settings from their JSON form to their getters, together with the per-platform
 * values, the secrets laid over them and the parsing of config values. Most loading tests go
 * through LoadRuntimeCopy, which reads real files, while the field tests hand JSON to FromJson
 * directly. The resource folder override and the environment variables outlive a single test, so
 * the tests that change them also put them back.
 */
#include "framework/config/kesto_framework_settings.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "framework/config/kesto_config_value.h"
#include "framework/config/kesto_framework_secrets.h"
#include "framework/config/kesto_platform_specific_int.h"
#include "framework/logging/debug_adapter.h"
#include "framework/logging/kesto_log.h"
#include "platform/storage/resources.h"
#include "platform/testing/test_world.h"

namespace framework {

// Reaches the settings' private checks.
class KestoFrameworkSettingsTest : public ::testing::Test {
  protected:
    // Friendship is not inherited, and each TEST_F body is a subclass of this fixture, so the
    // private checks can be reached only through these wrappers. The fixture stays outside the
    // unnamed namespace because the friend declaration names a class in framework.
    static bool NoEnvironment(const KestoFrameworkSettings& s) { return s.NoEnvironmentSelected(); }
    static bool NoDev(const KestoFrameworkSettings& s) { return s.NoDevEnvironmentSelected(); }
    platform::testing::TestWorld tw;
};

namespace {

using platform::RuntimePlatform;

TEST(KestoPlatformSpecificTest, ResolvesToAndroidOnlyOnAndroid) {
    struct Row {
        RuntimePlatform platform;
        const char* expected;
    };
    // The row for Other shows that iOS is the fallback, not a match on the iPhone player.
    const Row rows[] = {{RuntimePlatform::Android, "a"},
                        {RuntimePlatform::IPhonePlayer, "i"},
                        {RuntimePlatform::Other, "i"}};
    for (const Row& row : rows) {
        // A new world for each row sets the platform that Value() asks for, and it ends with the
        // row.
        platform::testing::TestWorld tw({.platform = row.platform});
        KestoPlatformSpecificString pair("i", "a");
        EXPECT_EQ(pair.Value(), row.expected);
    }
}

TEST(KestoPlatformSpecificTest, SetValueWritesIosOnlyForTheIphonePlayer) {
    platform::testing::TestWorld tw;
    KestoPlatformSpecificInt pair;
    pair.SetValue(1, RuntimePlatform::IPhonePlayer);
    // Writing splits the platforms differently from reading: Other writes the android side here,
    // while Value() on Other returns the iOS side.
    pair.SetValue(2, RuntimePlatform::Other);
    EXPECT_EQ(pair.iOS, 1);
    EXPECT_EQ(pair.android, 2);
    pair.SetValue(3, RuntimePlatform::Android);
    EXPECT_EQ(pair.android, 3);
}

TEST(KestoPlatformSpecificTest, JsonFormHasExactlyTheTwoMembers) {
    KestoPlatformSpecificString pair("x", "y");
    EXPECT_EQ(JsonRecord::ToJson(pair), (nlohmann::json{{"iOS", "x"}, {"android", "y"}}));
    // The unknown member is ignored even though its value is a number, and the absent iOS side
    // keeps its empty default.
    auto read = JsonRecord::FromJson<KestoPlatformSpecificString>({{"android", "z"}, {"other", 1}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->iOS, "");
    EXPECT_EQ(read->android, "z");
}

TEST_F(KestoFrameworkSettingsTest, ShippedAssetHoldsTheDefaultsOfANewAsset) {
    auto settings = KestoFrameworkSettings::LoadRuntimeCopy();
    ASSERT_TRUE(settings);
    EXPECT_FALSE(tw.LogContains("Settings asset"));
    // Comparing the JSON forms covers every serialised field at once. LoadRuntimeCopy also lays
    // the secrets over the asset, so the two sides match only while no secret is supplied from
    // outside. The checks below pin the default values themselves, which a change made to both
    // sides would otherwise hide.
    EXPECT_EQ(JsonRecord::ToJson(*settings), JsonRecord::ToJson(KestoFrameworkSettings{}));
    EXPECT_EQ(settings->LogLevel, KestoLogLevel::DEBUG);
    EXPECT_EQ(settings->AuthorizationType(),
              KestoFrameworkSettings::AuthorizationTypeEnum::AutoWithSession);
    EXPECT_EQ(settings->SessionCountToAuthorize(), 2);
    EXPECT_FALSE(settings->RegisterForRemoteNotifications());
    // An empty optional does not compare equal to "", so this also proves that the version is
    // present but blank.
    EXPECT_EQ(settings->GradleVersion(), "");
    EXPECT_EQ(settings->ClientSecret(), "");  // left empty in the repository
    EXPECT_EQ(settings->ProductAnalyticsKeys.SecretKey.iOS, "");
    EXPECT_EQ(settings->ProductAnalyticsKeys.SecretKey.android, "");
}

TEST_F(KestoFrameworkSettingsTest, ReadsEveryKindOfField) {
    // In the raw string the \t stays two characters, and the JSON parser turns it into a tab; the
    // getter then trims it along with the spaces, leaving 7.4.2.
    auto read = KestoFrameworkSettings::FromJson(nlohmann::json::parse(R"({
        "AppleStoreId": "123",
        "gradleVersion": "  7.4.2 \t",
        "LogLevel": 1,
        "ReachLevelEvents": [{"levelIndex": 4, "eventId": {"iOS": "li", "android": "la"}}],
        "ReachDayEvents": [{"dayIndex": 2, "eventId": {"iOS": "di", "android": "da"}}],
        "environmentInfo": {"environment": "dev", "appId": "app"},
        "portfolioAdUnits": [{"iOS": "p1", "android": "p2"}],
        "DefaultUserProperties": [{"UserPropertyKey": "tier"}],
        "mediationAdUnits": {"BannerAdUnit": {"android": "banner"}},
        "authorizationType": 0,
        "sessionCountToAuthorize": 5
    })"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->AppleStoreId, "123");
    EXPECT_EQ(read->GradleVersion(), "7.4.2");
    EXPECT_EQ(read->LogLevel, KestoLogLevel::WARNING);
    // A fatal check comes first because indexing an empty vector is undefined; the lines that use
    // at() would throw instead.
    ASSERT_EQ(read->ReachLevelEvents.size(), 1u);
    EXPECT_EQ(read->ReachLevelEvents[0].LevelIndex(), 4);
    EXPECT_EQ(read->ReachLevelEvents[0].EventId().android, "la");
    EXPECT_EQ(read->ReachDayEvents.at(0).DayIndex(), 2);
    EXPECT_EQ(read->ClientId(), "app");
    EXPECT_EQ(read->Environment(), "dev");
    EXPECT_EQ(read->PortfolioAdUnits().at(0).iOS, "p1");
    EXPECT_EQ(read->DefaultUserProperties.at(0).UserPropertyKey, "tier");
    EXPECT_EQ(read->MediationAdUnits().BannerAdUnit.android, "banner");
    // The JSON names only the banner's android side, so the other ad units keep their empty
    // defaults.
    EXPECT_EQ(read->MediationAdUnits().InterstitialAdUnit.android, "");
    EXPECT_EQ(read->AuthorizationType(), KestoFrameworkSettings::AuthorizationTypeEnum::Manual);
    EXPECT_EQ(read->SessionCountToAuthorize(), 5);
}

TEST_F(KestoFrameworkSettingsTest, MissingEnvironmentGivesNone) {
    // Both members start out engaged in a new settings object, so an explicit null has to clear
    // them rather than be skipped like an absent key.
    auto read = KestoFrameworkSettings::FromJson(
        {{"environmentInfo", nullptr}, {"gradleVersion", nullptr}});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Environment(), std::nullopt);
    EXPECT_EQ(read->ClientId(), std::nullopt);
    EXPECT_EQ(read->ClientSecret(), std::nullopt);
    EXPECT_EQ(read->GradleVersion(), std::nullopt);
    EXPECT_TRUE(NoEnvironment(*read));
    // With no environment at all only the first check holds; the dev check does not count a
    // missing environment as a wrong one.
    EXPECT_FALSE(NoDev(*read));
}

TEST_F(KestoFrameworkSettingsTest, DevEnvironmentIsMatchedExactly) {
    struct Row {
        const char* environment;
        bool noDev;
    };
    // "Dev" counts as not dev because case matters, whereas the empty text is left to the other
    // check and gives false here.
    const Row rows[] = {{"dev", false}, {"Dev", true}, {"prod", true}, {"", false}};
    for (const Row& row : rows) {
        auto read = KestoFrameworkSettings::FromJson(
            {{"environmentInfo", {{"environment", row.environment}}}});
        ASSERT_TRUE(read);
        EXPECT_EQ(NoDev(*read), row.noDev) << row.environment;
    }
}

TEST_F(KestoFrameworkSettingsTest, UnreadableAssetGivesTheDefaultsWithAnError) {
    platform::testing::TempDir assets;
    platform::Resources::SetDirectoryOverride(assets.path());
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before LoadRuntimeCopy reads it.
        std::ofstream(assets.File("KestoFrameworkSettings.json"))
            << R"({"AppleStoreId": "1", "sessionCountToAuthorize": "two"})";
    }
    auto settings = KestoFrameworkSettings::LoadRuntimeCopy();
    // Reset before the assertions, since a failing ASSERT returns at once and would leave later
    // tests reading from this folder.
    platform::Resources::SetDirectoryOverride("");
    ASSERT_TRUE(settings);
    // The store id in the file is valid, yet it is dropped too: one value of the wrong type
    // refuses the whole asset, not just that field.
    EXPECT_EQ(settings->AppleStoreId, "");
    EXPECT_EQ(settings->SessionCountToAuthorize(), 2);
    EXPECT_TRUE(
        tw.LogContains("\"sessionCountToAuthorize\" is a string", platform::LogLevel::Error));
}

TEST_F(KestoFrameworkSettingsTest, MissingAssetGivesTheDefaultsWithAnError) {
    platform::testing::TempDir assets;
    platform::Resources::SetDirectoryOverride(assets.path());
    auto settings = KestoFrameworkSettings::LoadRuntimeCopy();
    platform::Resources::SetDirectoryOverride("");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->SessionCountToAuthorize(), 2);
    EXPECT_EQ(settings->AuthorizationType(),
              KestoFrameworkSettings::AuthorizationTypeEnum::AutoWithSession);
    // The load still returns an object in this case, so the logged error is what tells a missing
    // asset from one that holds the defaults.
    EXPECT_TRUE(tw.LogContains("Settings asset KestoFrameworkSettings is missing or unreadable",
                               platform::LogLevel::Error));
}

TEST_F(KestoFrameworkSettingsTest, ReachLevelImportReplacesOnlyWithAList) {
    KestoFrameworkSettings settings;
    settings.ReachLevelEvents.resize(2);
    ReachLevelEventsData absent;
    EXPECT_TRUE(absent.GetReachLevelData().empty());
    // Neither an object whose list was never set nor a null pointer may clear the two events
    // already there.
    settings.SetReachLevelEvents(&absent);
    settings.SetReachLevelEvents(nullptr);
    EXPECT_EQ(settings.ReachLevelEvents.size(), 2u);

    ReachLevelEventsData data;
    data.reachLevelEventData = {{3, "i3", "a3"}, {9, "i9", "a9"}};
    settings.SetReachLevelEvents(&data);
    ASSERT_EQ(settings.ReachLevelEvents.size(), 2u);
    // The size is 2 before and after the import, so only the contents prove that the events were
    // replaced.
    EXPECT_EQ(settings.ReachLevelEvents[1].LevelIndex(), 9);
    EXPECT_EQ(settings.ReachLevelEvents[1].EventId().iOS, "i9");
}

// --- secrets ---

class SecretsTest : public KestoFrameworkSettingsTest {
  protected:
    void SetUp() override {
        // The variables belong to the whole process, so values from the developer's shell or an
        // earlier test would otherwise win over the secrets file.
        for (const char* name : {KestoFrameworkSecrets::kClientSecretVariable,
                                 KestoFrameworkSecrets::kAnalyticsSecretIosVariable,
                                 KestoFrameworkSecrets::kAnalyticsSecretAndroidVariable})
            unsetenv(name);
    }
    // Clearing again afterwards keeps a secret set here from reaching tests in other fixtures.
    void TearDown() override { SetUp(); }
    void WriteSecretsFile(const std::string& text) {
        // Opening the stream truncates the file, so a test can call this repeatedly and each text
        // replaces the one before.
        std::ofstream(tw.dataPath() + "/secrets.json") << text;
    }
};

TEST_F(SecretsTest, FileInTheDataFolderFillsTheSecretsAndTheEnvironmentWins) {
    WriteSecretsFile(
        R"({"clientSecret": "file-client", "productAnalyticsSecretKey": {"iOS": "file-ios", "android": "file-android"}})");
    // Only the android side is set, which shows that the environment wins value by value: the iOS
    // side still comes from the file.
    setenv(KestoFrameworkSecrets::kAnalyticsSecretAndroidVariable, "env-android", 1);
    auto settings = KestoFrameworkSettings::LoadRuntimeCopy();
    EXPECT_EQ(settings->ClientSecret(), "file-client");
    EXPECT_EQ(settings->ProductAnalyticsKeys.SecretKey.iOS, "file-ios");
    EXPECT_EQ(settings->ProductAnalyticsKeys.SecretKey.android, "env-android");
}

TEST_F(SecretsTest, NoSecretSettingKeepsThemEmptyWithoutNoise) {
    auto settings = KestoFrameworkSettings::LoadRuntimeCopy();
    EXPECT_EQ(settings->ClientSecret(), "");
    // The search text lacks its first letter so that it matches both "Secret" and "secret".
    EXPECT_EQ(tw.LogCount("ecret"), 0);
}

TEST_F(SecretsTest, ASecretNeverReachesTheLogEvenAtDebugLevel) {
    const std::string secret = "s3cr3t-Value-9f2c";
    // Both log layers are opened up to debug, as a message filtered out early could carry the
    // secret without being seen here.
    platform::Log::SetFilter(platform::LogLevel::Debug);
    KestoLog::ForceLogLevelForTests(KestoLogLevel::DEBUG);
    struct Case {
        const char* name;
        std::string file;
    };
    // Each bad file puts the secret where an error message might quote it: beside a syntax error,
    // inside an array where text is expected, and as text where an object is expected.
    const Case cases[] = {
        {"good file", R"({"clientSecret": ")" + secret + R"("})"},
        {"malformed file", R"({"clientSecret": ")" + secret + R"(", )"},
        {"wrong type", R"({"clientSecret": [")" + secret + R"("]})"},
        {"wrong nested type", R"({"productAnalyticsSecretKey": ")" + secret + R"("})"},
    };
    for (const Case& c : cases) {
        WriteSecretsFile(c.file);
        // The variable is set in each case, so the environment route is checked along with the
        // file.
        setenv(KestoFrameworkSecrets::kAnalyticsSecretIosVariable, secret.c_str(), 1);
        auto settings = KestoFrameworkSettings::LoadRuntimeCopy();
        DebugAdapter adapter(settings);
        // Forced again once the adapter exists, so that the next case also loads at debug level.
        KestoLog::ForceLogLevelForTests(KestoLogLevel::DEBUG);
        for (const auto& entry : platform::Log::Captured())
            EXPECT_EQ(entry.message.find(secret), std::string::npos)
                << c.name << ": " << entry.message;
    }
    // Guards against an empty pass: with nothing logged, the loop above would succeed without
    // testing anything.
    EXPECT_TRUE(tw.LogContains("Secrets file"));  // the bad files were reported
}

TEST(KestoConfigValueTest, BooleanTexts) {
    // Case does not matter, but white space does: " yes" is refused further down, while the empty
    // text counts as false.
    for (const char* text : {"Yes", "ON", "t", "1", "TRUE", "y"})
        EXPECT_TRUE(KestoConfigValue(std::string(text)).BooleanValue()) << text;
    for (const char* text : {"", "off", "N", "0", "False", "f"})
        EXPECT_FALSE(KestoConfigValue(std::string(text)).BooleanValue()) << text;
    for (const char* text : {" yes", "2", "yes "})
        EXPECT_THROW(KestoConfigValue(std::string(text)).BooleanValue(), ConfigValueFormatError)
            << text;
    // A missing value is an error for booleans, unlike numbers, where it reads as 0.
    EXPECT_THROW(KestoConfigValue(std::nullopt).BooleanValue(), std::invalid_argument);
    // The loop above already requires "2" to throw, so this part is only about the wording of the
    // message.
    try {
        KestoConfigValue(std::string("2")).BooleanValue();
    } catch (const ConfigValueFormatError& e) {
        EXPECT_STREQ(e.what(), "ConfigValue '2' is not a boolean value");
    }
}

TEST(KestoConfigValueTest, Numbers) {
    EXPECT_DOUBLE_EQ(KestoConfigValue(std::string(" 2.5 ")).DoubleValue(), 2.5);
    EXPECT_DOUBLE_EQ(KestoConfigValue(std::string("-1e3")).DoubleValue(), -1000);
    EXPECT_DOUBLE_EQ(KestoConfigValue(std::nullopt).DoubleValue(), 0);
    EXPECT_EQ(KestoConfigValue(std::string("-42")).LongValue(), -42);
    EXPECT_EQ(KestoConfigValue(std::nullopt).LongValue(), 0);
    // Empty text is refused although a missing value gives 0. A decimal comma, hexadecimal and
    // infinity are refused as well.
    for (const char* bad : {"2,5", "abc", "", "0x10", "inf"})
        EXPECT_THROW(KestoConfigValue(std::string(bad)).DoubleValue(), ConfigValueFormatError)
            << bad;
    // The twenty-digit number exceeds the 64-bit maximum of 9223372036854775807 and must fail
    // rather than wrap. 1e3 is refused here although the double reader accepts exponents.
    for (const char* bad : {"1.5", "99999999999999999999", "-", "1e3"})
        EXPECT_THROW(KestoConfigValue(std::string(bad)).LongValue(), ConfigValueFormatError) << bad;
}

}  // namespace
}  // namespace framework
