/*
 * Builds the menu side of the game in two independent halves. BuildMenus puts the run's screens
 * under one canvas and returns it, while BuildMainSceneServices creates the popup, tutorial and
 * menu services and hands each its dependencies. Both wrap their work in a construction bracket on
 * the current world, so objects are fully wired by the time the bracket closes.
 */
#include "game/menus/game_menus_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/menus/gameplay/game_play_menu_view.h"
#include "game/menus/home/home_menu_view.h"
#include "game/menus/level_end/game_fail_menu_view.h"
#include "game/menus/menu_service/menu_service.h"
#include "game/menus/pause/pause_menu_view.h"
#include "game/menus/second_chance/second_chance_popup_view.h"
#include "game/menus/settings/settings_popup_view.h"
#include "game/menus/won/game_won_menu_view.h"
#include "game/meta/achievements/achievement_popup_view.h"
#include "game/meta/chest/chest_popup_view.h"
#include "game/meta/daily_rewards/daily_reward_popup_view.h"
#include "game/meta/feature_buttons/feature_buttons_installer.h"
#include "game/meta/fortune_wheel/spin_wheel_popup_view.h"
#include "game/meta/freespin/freespin_popup_view.h"
#include "game/meta/piggy_bank/piggy_bank_view.h"
#include "game/meta/score_claim/score_claim_popup_view.h"
#include "game/meta/shop/shop_popup_view.h"
#include "game/ui/popups/popup_service.h"
#include "game/ui/popups/simple_popups_view.h"
#include "game/ui/tutorial/tutorial_service.h"
#include "game/ui/tutorial/tutorial_view.h"
#include "platform/core/objects.h"
#include "platform/core/world.h"
#include "platform/di/scene_context.h"

namespace game {

platform::GameObject* GameMenusView::BuildMenus() {
    platform::World& world = platform::World::Current();
    // Begin and End must stay paired: an early return added between them would leave the world in
    // construction.
    world.BeginConstruction();
    platform::GameObject* canvas = scene_view::ScreenCanvas(kMenuCanvasName, kMenuSortingOrder);
    // The screens share this one root, so whoever holds the returned canvas holds all five.
    platform::Transform* root = canvas->transform();
    HomeMenuView::Build(root);
    GamePlayMenuView::Build(root);
    PauseMenuView::Build(root);
    GameWonMenuView::Build(root);
    GameFailMenuView::Build(root);
    // The scene's context, when it is still being built with the menus, takes the
    // features' bindings too.
    for (platform::SceneContext* context :
         platform::FindObjectsOfType<platform::SceneContext>(true))
        if (!context->GetContainer())
            context->AddInstaller<FeatureButtonsInstaller>();
    world.EndConstruction();
    return canvas;
}

// Returns nothing: the callers' later access goes through the services themselves. Each service
// gets its dependencies right after it is added, before the bracket closes.
void GameMenusView::BuildMainSceneServices(const ServiceDependencies& dependencies) {
    platform::World& world = platform::World::Current();
    world.BeginConstruction();
    platform::GameObject* popups = scene_view::ScreenCanvas(kPopupCanvasName, kPopupSortingOrder);
    auto* popupService = popups->AddComponent<PopupService>();
    popupService->InjectDependencies(dependencies);
    // This assignment replaces the whole list, so it must come before the push_backs below; moved
    // after them, it would drop their templates.
    popupService->popupPrefabs = SimplePopupsView::All();
    popupService->popupPrefabs.push_back(SettingsPopupView::Template());
    popupService->popupPrefabs.push_back(ChestPopupView::Template());
    popupService->popupPrefabs.push_back(ScoreClaimPopupView::Template());
    // One view can supply several popups. The leaderboard claim here and the piggy bank's claim
    // below are templates of their own and need their own entries.
    popupService->popupPrefabs.push_back(ScoreClaimPopupView::LeaderboardTemplate());
    popupService->popupPrefabs.push_back(PiggyBankView::PopupTemplate());
    popupService->popupPrefabs.push_back(PiggyBankView::ClaimPopupTemplate());
    popupService->popupPrefabs.push_back(SecondChancePopupView::Template());
    popupService->popupPrefabs.push_back(DailyRewardPopupView::Template());
    popupService->popupPrefabs.push_back(FreespinPopupView::Template());
    popupService->popupPrefabs.push_back(SpinWheelPopupView::Template());
    popupService->popupPrefabs.push_back(AchievementPopupView::Template());
    popupService->popupPrefabs.push_back(ShopPopupView::Template());

    // Hints get their own canvas because their order, 40, lies between the menus' 10 and the
    // popups' 50.
    platform::GameObject* hints =
        scene_view::ScreenCanvas(kTutorialCanvasName, kTutorialSortingOrder);
    auto* tutorials = hints->AddComponent<TutorialService>();
    tutorials->InjectDependencies(dependencies);
    tutorials->handTutorialPrefabs = TutorialView::All();

    // Sits on a plain object, not on a canvas: the screens come from BuildMenus.
    platform::GameObject* menus = platform::GameObject::Create("MenuService");
    menus->AddComponent<MenuService>()->InjectDependencies(dependencies);
    world.EndConstruction();
}

}  // namespace game
