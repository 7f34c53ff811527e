/*
 * Assembles the meta economy on one game object: it adds each service, hands over the dependencies
 * and authored data, builds the currency canvas and returns the object. All of it happens inside
 * one construction bracket of the current world.
 */
#include "game/meta/economy/meta_services_view.h"

#include "game/meta/achievements/achievement_service.h"
#include "game/meta/daily_rewards/daily_reward_popup_condition.h"
#include "game/meta/daily_rewards/daily_reward_service.h"
#include "game/meta/daily_rewards/unlockable_daily_skins.h"
#include "game/meta/economy/currency_counter_view.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/meta_ui/name_manager.h"
#include "game/meta/piggy_bank/piggy_bank_service.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/timers/timer_service.h"
#include "game/meta/unlockables/unlockable_catalogue.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

platform::GameObject* MetaServicesView::Build(const ServiceDependencies& dependencies) {
    // The home screen's popup sequence may name the daily popup's condition.
    DailyRewardPopupCondition::Register();
    platform::World& world = platform::World::Current();
    // Holds back the start of the services until EndConstruction. Without the bracket a service
    // could start before its dependencies, catalogue or skins are set, so new components and their
    // setup belong between the two calls.
    world.BeginConstruction();
    platform::GameObject* go = platform::GameObject::Create(kServicesName);
    go->AddComponent<CurrencyService>()->InjectDependencies(dependencies);
    go->AddComponent<TimerService>()->InjectDependencies(dependencies);
    go->AddComponent<RewardedService>()->InjectDependencies(dependencies);
    go->AddComponent<AchievementService>()->InjectDependencies(dependencies);
    go->AddComponent<PiggyBankService>()->InjectDependencies(dependencies);
    auto* unlockables = go->AddComponent<UnlockableService>();
    unlockables->InjectDependencies(dependencies);
    unlockables->SetUnlockables(UnlockableCatalogue::Authored());
    // The leaderboard's rivals come from here whenever it opens.
    auto* names = go->AddComponent<NameManager>();
    // The name manager takes no dependencies; these two tables are all it is given.
    names->countries = NameManager::AuthoredCountries();
    names->restOfWorld = NameManager::AuthoredRestOfWorld();
    auto* daily = go->AddComponent<DailyRewardService>();
    daily->InjectDependencies(dependencies);
    // The skin, the gem amount and the skin source belong together: the gems replace the skin once
    // it is owned, which the source is there to answer.
    daily->skinsToGive = kDailySkin;
    daily->fallbackGemAmount = kDailyFallbackGems;
    daily->SetSkins(std::make_shared<UnlockableDailySkins>());
    BuildCurrencyCanvas();
    world.EndConstruction();
    return go;
}

}  // namespace game
