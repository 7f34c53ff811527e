// Test support for the skins: a small catalogue of every kind, the wallets, the player
// data and the skin service over a fake skin configuration.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/player/data_service.h"
#include "game/meta/economy/currency_section.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/testing/fake_framework_gateway.h"
#include "game/testing/fake_skin_configs.h"
#include "platform/core/game_object.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"

namespace game::testing {

// Builds a two-layer look from the id alone, so the same id gives an equal skin after a restart.
// The star's width depends on the id's first letter: 's' is 115, 115 % 7 is 3, which gives 0.65,
// while 'b' gives 0.5. Ids with the same first letter therefore share one look.
inline UnlockableData SmallSkin(const char* id, UnlockType type, float price = 0,
                                bool unlocked = false) {
    UnlockableData d;
    d.Id = id;
    d.Skin.layers = {SkinLayer{"circle", {200, 40, 40}}, SkinLayer{"star", {255, 255, 255}}};
    d.Skin.layers[0].size = {1, 1};
    d.Skin.layers[1].size = {0.5f + static_cast<float>(id[0] % 7) * 0.05f, 0.5f};
    d.UnlockType = type;
    d.price = price;
    d.IsUnlocked = unlocked;
    return d;
}

// base (unlocked), g1 g2 (gems), s1 s2 (score), k1 (key), p1 (planets).
inline std::vector<UnlockableData> SmallCatalogue() {
    // The prices 100 and 150 lie on either side of the configured skin cost of 120, so a test can
    // tell the figures apart. Base comes first because a fresh install selects the first record.
    return {SmallSkin("base", UnlockType::Gems, 0, true), SmallSkin("g1", UnlockType::Gems, 100),
            SmallSkin("g2", UnlockType::Gems, 150),       SmallSkin("s1", UnlockType::Score),
            SmallSkin("s2", UnlockType::Score),           SmallSkin("k1", UnlockType::Key),
            SmallSkin("p1", UnlockType::Planets)};
}

inline std::shared_ptr<CurrencyScriptable> SkinTestCurrency(const char* key,
                                                            const char* icon = "") {
    auto a = std::make_shared<CurrencyScriptable>();
    a->key = key;
    a->icon = icon;
    return a;
}

class UnlockablesTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        configs->skinGemCost = 120;
        configs->scoreToUnlockSkin = 2000;
        Start(SmallCatalogue());
    }
    // (Re)builds the services over the current preferences.
    void Start(std::vector<UnlockableData> catalogue) {
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
            SkinTestCurrency("Gem"), SkinTestCurrency("Key"), SkinTestCurrency("SkipItTicket")};
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Services");
        go->AddComponent<CurrencyService>();
        data = go->AddComponent<DataService>();
        service = go->AddComponent<UnlockableService>();
        ServiceDependencies deps;
        // The fixture keeps its own pointer to this object, so a change to configs made before the
        // next Start reaches the new service.
        deps.records = {configs};
        deps.gateway = gateway;
        service->InjectDependencies(deps);
        service->SetUnlockables(std::move(catalogue));
        world().EndConstruction();
        // Looked up again on each Start, after construction has ended, because a new
        // CurrencyService has just been made.
        gems = Kesto::GetService<CurrencyService>()->GetCurrency(CurrencyService::Gems);
    }
    void Restart() {
        // Saved first so that what the test stored is still there for the rebuilt services.
        platform::Preferences::Save();
        tw.Restart();
        Start(SmallCatalogue());
    }
    UnlockableData Record(const char* id) const { return service->Find(id); }

    std::shared_ptr<FakeSkinConfigs> configs = std::make_shared<FakeSkinConfigs>();
    std::shared_ptr<FakeFrameworkGateway> gateway = std::make_shared<FakeFrameworkGateway>();
    // Not owned here, and reassigned by Start: a copy taken before a restart still points at the
    // previous build.
    DataService* data = nullptr;
    UnlockableService* service = nullptr;
    KestoCurrency* gems = nullptr;
};

}  // namespace game::testing
