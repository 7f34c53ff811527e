#include "game/meta/economy/meta_services_view.h"

#include "game/meta/achievements/achievement_service.h"
#include "game/meta/economy/currency_counter_view.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/piggy_bank/piggy_bank_service.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/timers/timer_service.h"
#include "game/meta/unlockables/unlockable_catalogue.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace game {

platform::GameObject* MetaServicesView::Build(const ServiceDependencies& dependencies) {
    platform::World& world = platform::World::Current();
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
    BuildCurrencyCanvas();
    world.EndConstruction();
    return go;
}

}  // namespace game
