/*
 * Drives settings validation from a JSON asset through to the report text. The settings tests
 * start from a filled asset, change at most one value, load it with FromJson, then look either at
 * the ValidationResult or at the text ValidateSettings hands back. The last tests call single
 * marks directly on a ValidatedValue, with no record walk in between. Log capture goes through
 * static calls, so the tests that use it start it before validating and stop it once the log has
 * been checked.
 */
#include "devtools/validation/settings_validator.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace devtools {
namespace {

using framework::KestoFrameworkSettings;

// Every marked member filled in.
nlohmann::json ValidAsset() {
    // Both sides hold text, so a case can blank one side and know that any message comes from that
    // side alone.
    nlohmann::json pair = {{"iOS", "i"}, {"android", "a"}};
    return {
        {"AppleStoreId", "123"},
        {"AdNetworkAppIdentifier", pair},
        {"environmentInfo", {{"environment", "dev"}, {"appId", "app"}, {"clientSecret", "s"}}},
        {"ProductAnalyticsKeys", {{"GameKey", pair}, {"SecretKey", pair}}},
        {"mediationSdkKey", "sdk"},
        {"headerBiddingAppId", pair},
    };
}

// The helper returns a value, which rules out the fatal ASSERT macros. A failed load is recorded
// with its error and the test carries on with default settings.
KestoFrameworkSettings Settings(const nlohmann::json& asset) {
    std::string error;
    auto settings = KestoFrameworkSettings::FromJson(asset, &error);
    EXPECT_TRUE(settings) << error;
    return settings.value_or(KestoFrameworkSettings{});
}

// Goes through ValidateSettings, so each call also writes to the log; callers that check the log
// start the capture first.
std::string Report(const nlohmann::json& asset, bool* valid = nullptr) {
    std::string report;
    bool ok = ValidateSettings(Settings(asset), &report);
    if (valid)
        *valid = ok;
    return report;
}

TEST(SettingsValidatorTest, FilledAssetIsValidForUse) {
    platform::Log::StartCapture();
    bool valid = false;
    EXPECT_EQ(Report(ValidAsset(), &valid), "KestoFrameworkSettings is valid for use.");
    EXPECT_TRUE(valid);
    EXPECT_TRUE(platform::Log::CapturedContains("KestoFrameworkSettings is valid for use.",
                                                platform::LogLevel::Info));
    platform::Log::StopCapture();
}

TEST(SettingsValidatorTest, EmptySdkKeyReport) {
    nlohmann::json asset = ValidAsset();
    asset["mediationSdkKey"] = "";
    platform::Log::StartCapture();
    // Starts at the opposite of the expected result, so the check below fails if Report never
    // writes it.
    bool valid = true;
    std::string report = Report(asset, &valid);
    EXPECT_TRUE(
        platform::Log::CapturedContains("is invalid! Please check", platform::LogLevel::Error));
    platform::Log::StopCapture();
    EXPECT_FALSE(valid);
    EXPECT_EQ(report,
              "KestoFrameworkSettings is invalid! Please check\n"
              "--KestoFrameworkSettings\n"
              "----The mediationSdkKey is empty or null.\n");
}

// A null environment fails twice: its mark reports under the settings type, and the missing object
// is reported under the fixed name "Object Validation". The report keeps the groups in that order.
TEST(SettingsValidatorTest, AbsentEnvironmentGivesTwoMessages) {
    nlohmann::json asset = ValidAsset();
    asset["environmentInfo"] = nullptr;
    KestoFrameworkSettings settings = Settings(asset);
    // Stops here if the null did not load as an absent environment, since the messages below would
    // then prove nothing.
    ASSERT_FALSE(settings.Environment());
    ValidationResult result = SettingsValidator().Validate(settings);
    EXPECT_EQ(result.ErrorsOf("KestoFrameworkSettings"),
              std::vector<std::string>{"The environmentInfo is null."});
    EXPECT_EQ(result.ErrorsOf("Object Validation"), std::vector<std::string>{"Object is null."});
    std::string report;
    ValidateSettings(settings, &report);
    EXPECT_EQ(report,
              "KestoFrameworkSettings is invalid! Please check\n"
              "--KestoFrameworkSettings\n"
              "----The environmentInfo is null.\n"
              "--Object Validation\n"
              "----Object is null.\n");
}

struct AssetCase {
    const char* name;
    nlohmann::json::json_pointer member;
    nlohmann::json value;
    const char* type;  // where the message lands; empty: valid
    const char* message;
};

class SettingsMarkTest : public testing::TestWithParam<AssetCase> {};

TEST_P(SettingsMarkTest, ChecksEachMarkedMember) {
    const AssetCase& c = GetParam();
    nlohmann::json asset = ValidAsset();
    // Indexing by JSON pointer creates missing parents. The filled asset has no mediationAdUnits,
    // so that case adds the object, its BannerAdUnit and the blank iOS text in one step.
    asset[c.member] = c.value;
    ValidationResult result = SettingsValidator().Validate(Settings(asset));
    if (std::string(c.type).empty()) {
        EXPECT_TRUE(result.IsValid());
    } else {
        // Fatal, because the next lines index the first group. Exactly one group also proves that
        // the changed value caused no message under another type.
        ASSERT_EQ(result.Errors.size(), 1u);
        EXPECT_EQ(result.Errors[0].first, c.type);
        EXPECT_EQ(result.Errors[0].second, std::vector<std::string>{c.message});
    }
}

// A blank secret gives only the mark's message, unlike a null environment, because the object
// itself is present. A failure inside ProductAnalyticsKeys lands under that record's own type
// name, not under the settings. The last two rows leave the type empty and so expect a valid
// result.
const AssetCase kMarks[] = {
    {"AndroidSideOfAPairChecked", "/AdNetworkAppIdentifier/android"_json_pointer, "",
     "KestoFrameworkSettings", "The AdNetworkAppIdentifier is empty or null."},
    {"IosSideOfAPairChecked", "/headerBiddingAppId/iOS"_json_pointer, "", "KestoFrameworkSettings",
     "The headerBiddingAppId is empty or null."},
    {"EnvironmentWithoutSecret", "/environmentInfo/clientSecret"_json_pointer, "",
     "KestoFrameworkSettings", "The environmentInfo is null."},
    {"NestedRecordMembersWalked", "/ProductAnalyticsKeys/SecretKey/android"_json_pointer, "",
     "ProductAnalyticsKeys", "The SecretKey is empty or null."},
    {"IosOnlyMemberSkipped", "/AppleStoreId"_json_pointer, "", "", ""},
    {"UnmarkedRecordNotWalked", "/mediationAdUnits/BannerAdUnit/iOS"_json_pointer, "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Marks, SettingsMarkTest, testing::ValuesIn(kMarks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KestoValidateTest, ChecksIosOnlyMembersOnTheirIosSide) {
    nlohmann::json asset = ValidAsset();
    asset["AppleStoreId"] = "";
    KestoFrameworkSettings settings = Settings(asset);
    // The value keeps only the address of settings, so settings must outlive it.
    ValidatedValue value =
        ValidatedValue::Record(&settings, SettingsValidator::SettingsDescriptor());
    // The same value passes with the default skipIosOnly and fails through KestoValidate, so the
    // blank AppleStoreId is the only thing telling the two walks apart.
    EXPECT_TRUE(SettingsValidator::ValidateInternal(value).IsValid());
    EXPECT_EQ(KestoValidationExtension::KestoValidate(value).ErrorsOf("KestoFrameworkSettings"),
              std::vector<std::string>{"The AppleStoreId is empty or null."});
    // An absent value carries no type descriptor, so its message comes under the fixed name rather
    // than a type name.
    EXPECT_EQ(KestoValidationExtension::KestoValidate(ValidatedValue::Absent())
                  .ErrorsOf("Object Validation"),
              std::vector<std::string>{"Object is null."});
}

struct IntCase {
    const char* name;
    std::optional<int> min;
    std::optional<int> max;
    bool canBeZero;
    std::optional<int> value;  // none: a text
    bool valid;
};

class RequiredIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(RequiredIntTest, HonoursBoundsAndZero) {
    const IntCase& c = GetParam();
    KestoRequiredIntAttribute mark;
    // A missing bound is left unset on the mark instead of being replaced by an extreme number, so
    // the unbounded rows exercise the mark's own defaults.
    if (c.min)
        mark.SetMin(*c.min);
    if (c.max)
        mark.SetMax(*c.max);
    mark.SetCanBeZero(c.canBeZero);
    // A named local, because ValidatedValue::Text stores the address of the string it is given.
    std::string text = "5";
    ValidatedValue value = c.value ? ValidatedValue::Int(*c.value) : ValidatedValue::Text(text);
    EXPECT_EQ(mark.IsValid(value, false), c.valid);
    // Checked for passing rows too: the message depends on the member name alone, not on the value
    // or the bounds.
    EXPECT_EQ(mark.FormatErrorMessage("count"), "The count does not fit given conditions");
}

// Bounds are inclusive: with 1 to 10, both 1 and 10 pass while 0 and 11 fail. Without bounds, -7
// passes but 0 still fails until canBeZero is set, so zero is refused separately from the range.
const IntCase kInts[] = {
    {"BelowMin", 1, 10, false, 0, false},
    {"AtMin", 1, 10, false, 1, true},
    {"AtMax", 1, 10, false, 10, true},
    {"AboveMax", 1, 10, false, 11, false},
    {"Text", 1, 10, false, std::nullopt, false},
    {"UnboundedZero", std::nullopt, std::nullopt, false, 0, false},
    {"UnboundedNegative", std::nullopt, std::nullopt, false, -7, true},
    {"ZeroAllowed", std::nullopt, std::nullopt, true, 0, true},
};

// The row names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Bounds, RequiredIntTest, testing::ValuesIn(kInts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValidationMarksTest, RequiredStringRejectsOtherKinds) {
    KestoRequiredStringAttribute mark;
    EXPECT_FALSE(mark.IsValid(ValidatedValue::Int(3), false));
    EXPECT_FALSE(mark.IsValid(ValidatedValue::Absent(), false));
    framework::KestoPlatformSpecificString iosOnly("id", "");
    // The flag decides whether the blank Android side counts: true accepts the iOS text alone,
    // false needs both sides.
    EXPECT_TRUE(mark.IsValid(ValidatedValue::Of(iosOnly), true));
    EXPECT_FALSE(mark.IsValid(ValidatedValue::Of(iosOnly), false));
}

}  // namespace
}  // namespace devtools
