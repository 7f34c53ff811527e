/*
 * Checks the config export twice: once through the built-in table of marked fields, and once
 * through a hand-made table passed to the two-argument overload, which needs no marks on the real
 * settings.
 */
#include "framework/config/kesto_framework_settings_extensions.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

using Values = KestoFrameworkSettingsExtensions::ConfigValues;

TEST(ConfigValueExportTest, TheShippedSettingsMarkNoFieldSoTheExportIsEmpty) {
    EXPECT_TRUE(
        KestoFrameworkSettingsExtensions::GetConfigValues(KestoFrameworkSettings{}).empty());
}

TEST(ConfigValueExportTest, TheFirstFieldOfEachIdGivesItsValueOrItsJsonText) {
    KestoFrameworkSettings settings;
    settings.AppleStoreId = "12345";
    auto store = [](const KestoFrameworkSettings& s) { return nlohmann::json(s.AppleStoreId); };
    auto authorize = [](const KestoFrameworkSettings& s) {
        return nlohmann::json(s.SessionCountToAuthorize());
    };
    // The third row reads the session count under the id store, so an export that took the last
    // field would give 2 there instead of 12345.
    const std::vector<ConfigInfoCacheWrapper> marked = {
        {"AppleStoreId", {"store", false}, store},
        {"sessionCountToAuthorize", {"authorize", true}, authorize},
        {"AdNetworkAppIdentifier", {"store", false}, authorize},  // the id is taken
    };
    // The count is the text "2", not a number, because its mark sets IsJson.
    EXPECT_EQ(KestoFrameworkSettingsExtensions::GetConfigValues(settings, marked),
              (Values{{"store", "12345"}, {"authorize", "2"}}));
}

}  // namespace
}  // namespace framework
