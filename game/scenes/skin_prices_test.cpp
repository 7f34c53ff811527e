// The skin prices as the run configuration hands them to the skin service: a readable
// list prices the first skins, a broken text keeps the authored prices with a warning.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/levels/endless_level_configs.h"
#include "game/meta/unlockables/unlockables_test_fixture.h"

namespace game {
namespace {

// Runs one parameterised test over four price texts. Each case puts its text into a run
// configuration record, builds the skin service with a small catalogue, then compares the
// resulting prices and looks for a warning in the log. The service must come up initialised in all
// four cases.
struct PriceTextCase {
    const char* name;
    std::optional<std::string> text;
    std::vector<float> expected;  // base, g1, g2
    bool warned;
};

class SkinPriceTextTest : public platform::testing::WorldTest,
                          public ::testing::WithParamInterface<PriceTextCase> {};

TEST_P(SkinPriceTextTest, AReadableListPricesTheFirstSkinsAndABrokenOneKeepsTheAuthoredPrices) {
    const PriceTextCase& c = GetParam();
    auto record = std::make_shared<EndlessLevelConfigs>();
    // Set before the record is injected, so the text is in place when the service receives it.
    record->data.skinBasicPriceSettings = c.text;
    Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
        testing::SkinTestCurrency("Gem")};
    world().BeginConstruction();
    auto* go = platform::GameObject::Create("Services");
    go->AddComponent<CurrencyService>();
    go->AddComponent<DataService>();
    auto* service = go->AddComponent<UnlockableService>();
    service->InjectDependencies({{record}});
    service->SetUnlockables(testing::SmallCatalogue());
    world().EndConstruction();

    ASSERT_TRUE(service->IsInitialized()) << "the start never fails on the prices";
    const char* ids[] = {"base", "g1", "g2"};
    // The expected list sets the loop's length, so it may hold at most as many entries as ids,
    // which is three.
    for (std::size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(service->Find(ids[i]).price, c.expected[i]) << ids[i];
    EXPECT_EQ(tw.LogContains("skinBasicPriceSettings", platform::LogLevel::Warning), c.warned);
}

// With [7,8] the authored 0 and 100 become 7 and 8, while g2 lies past the list's end and stays at
// 150. An absent text warns just as a malformed one does.
INSTANTIATE_TEST_SUITE_P(
    Texts, SkinPriceTextTest,
    ::testing::Values(PriceTextCase{"readable", R"({"prices":[7,8]})", {7, 8, 150}, false},
                      PriceTextCase{"cut_short", R"({"prices":[7,)", {0, 100, 150}, true},
                      PriceTextCase{"wrong_type", R"({"prices":"cheap"})", {0, 100, 150}, true},
                      PriceTextCase{"absent", std::nullopt, {0, 100, 150}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
