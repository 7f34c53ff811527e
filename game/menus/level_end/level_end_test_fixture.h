// Test support for the level-end screen: the menus' world with the run's records, the
// scene service (its reload asks for an interstitial that never answers, so each reload
// shows as one request and the screen stays), the piggy bank and the skins.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/scenes/scene_service.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/menus/common/menus_test_fixture.h"
#include "game/menus/level_end/game_fail_menu.h"
#include "game/meta/economy/game_configs.h"
#include "game/meta/piggy_bank/piggy_bank_service.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/meta/unlockables/unlockables_test_fixture.h"

namespace game::testing {

// Base can be another fixture built on the menus' world, so that its setup is combined with this
// one. Because Base is a template parameter, its members are only found through this->, and a call
// to its member templates needs the template keyword.
template <class Base = MenusTest>
class LevelEndTestBase : public Base {
  protected:
    // The base goes first, since the dependencies, the gateway and the world used below belong to
    // it.
    void SetUp() override {
        Base::SetUp();
        EndlessLevelConfigsData& d = endless->data;
        d.endlessMilestoneInterval = 50;
        d.endlessMilestoneReward = 5;
        d.levelCompleteReward = 10;
        d.isLeaderboardEnabled = false;
        d.secondChanceThreshold = 100;
        d.chestActivateLevel = 5;
        d.isScoreUnlockEnabled = false;
        d.scoreToUnlockSkin = 500;
        gameConfigs->data.piggyBankClaimableGemCount = 40;
        gameConfigs->data.piggyBankMaxGemCount = 100;
        // The records join the dependencies before any InjectDependencies call below, so the
        // components receive them with the rest.
        this->dependencies.records.push_back(endless);
        this->dependencies.records.push_back(gameConfigs);
        this->gateway->ad->answer = FakeAdProvider::Answer::Pending;

        this->world().BeginConstruction();
        platform::GameObject* go = platform::GameObject::Create("LevelEndServices");
        go->AddComponent<SceneService>()->InjectDependencies(this->dependencies);
        piggy = go->AddComponent<PiggyBankService>();
        skins = go->AddComponent<UnlockableService>();
        // The catalogue is set while the world is still under construction, so it is in place when
        // construction ends.
        skins->SetUnlockables(SmallCatalogue());
        this->world().EndConstruction();
        // The search covers the whole world, so objects the base fixture made get the extended
        // dependencies as well as the new ones.
        for (BaseMenu* menu : platform::FindObjectsOfType<BaseMenu>())
            menu->InjectDependencies(this->dependencies);
        for (BaseServiceCommon* service : platform::FindObjectsOfType<BaseServiceCommon>())
            service->InjectDependencies(this->dependencies);
        this->Settle();
        currencies = Kesto::GetService<CurrencyService>().Get();
        gems = currencies->GetCurrency(CurrencyService::Gems);
        keys = currencies->GetCurrency(CurrencyService::Keys);
    }

    // Ends a run as the game service does and lets the screen come up.
    GameFailMenu* EndRun(bool isEndless, bool isWon, int score, int level = 0, int frames = 2) {
        // Mode, score and level are set before the state changes and the screen is shown, so the
        // screen finds the finished run's values. Both outcomes lead to the same screen.
        EndlessToggleHandler::SetIsEndless(isEndless);
        Kesto::GetService<DataService>()->CurrentScore = score;
        Kesto::GetService<LevelService>()->SetCurrentLevelNumber(level);
        this->Game()->SetCurrentGameState(isWon ? GameState::Won : GameState::Failed);
        this->Menus()->ShowGameFail();
        // A fixed number of frames is stepped instead of settling, so a test can look at the
        // screen at a chosen moment.
        this->Step(frames);
        return this->template Menu<GameFailMenu>();
    }

    // Counts only requests with the reload's placement; other ads asked for in the same test do
    // not change the result.
    int Reloads() const {
        int n = 0;
        for (const auto& r : this->gateway->ad->requests)
            n += r.placement == "LevelStartInterstitial.GameSceneReload" ? 1 : 0;
        return n;
    }

    // The two records exist from construction on, as SetUp writes into them. The raw pointers
    // below are null until SetUp fills them.
    std::shared_ptr<EndlessLevelConfigs> endless = std::make_shared<EndlessLevelConfigs>();
    std::shared_ptr<GameConfigs> gameConfigs = std::make_shared<GameConfigs>();
    PiggyBankService* piggy = nullptr;
    UnlockableService* skins = nullptr;
    CurrencyService* currencies = nullptr;
    KestoCurrency* gems = nullptr;
    KestoCurrency* keys = nullptr;
};

using LevelEndTest = LevelEndTestBase<>;

}  // namespace game::testing
