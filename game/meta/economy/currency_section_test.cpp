/*
 * Checks the currency list through the settings loader, once with the shipped asset and then with
 * broken lists written to a temporary directory. Load writes the text, redirects the resource
 * lookup there and only then loads.
 */
#include "game/meta/economy/currency_section.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/foundation/config/kesto_settings.h"
#include "game/foundation/services/kesto.h"
#include "platform/storage/resources.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

class CurrencySectionTest : public platform::testing::WorldTest {
  protected:
    // The override outlives the fixture object unless it is reset, and would leave later tests
    // looking in this test's directory.
    ~CurrencySectionTest() override { platform::Resources::SetDirectoryOverride({}); }
    std::shared_ptr<KestoSettings> Load(const std::string& text) {
        std::ofstream(assets.File("KestoSettings.json")) << text;
        platform::Resources::SetDirectoryOverride(assets.path());
        return KestoSettings::Load();
    }
    platform::testing::TempDir assets;
};

TEST_F(CurrencySectionTest, TheShippedAssetHasTheThreeWalletsInOrder) {
    const auto& currencies = Kesto::Settings()->Section<CurrencySection>().currencyScriptables;
    ASSERT_EQ(currencies.size(), 3u);
    EXPECT_EQ(currencies[0]->key, "Gem");
    EXPECT_FALSE(tw.LogContains("KestoSettings", platform::LogLevel::Error));
}

TEST_F(CurrencySectionTest, AnUnreadableListGivesNoCurrenciesWithAnErrorAndKeepsTheScenes) {
    // The first list has a key of the wrong type inside an element; the second is an object where
    // an array is expected.
    for (const char* list : {R"([{"key": 7}])", R"({"key": "Gem"})"}) {
        SCOPED_TRACE(list);
        // Cleared on each pass, so the second list cannot pass on the error logged for the first.
        tw.ClearLog();
        std::shared_ptr<KestoSettings> s =
            Load(std::string(
                     R"({"gameScene": {"m_ScenePath": "A/Run.scene"}, "currencyScriptables": )") +
                 list + "}");
        EXPECT_TRUE(s->Section<CurrencySection>().currencyScriptables.empty());
        EXPECT_TRUE(tw.LogContains("currencyScriptables", platform::LogLevel::Error));
        EXPECT_EQ(s->GameScene().SceneName(), "Run");
    }
}

}  // namespace
}  // namespace game
