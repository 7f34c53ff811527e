/*
 * Runs the home screen from its first frame to the moment a run begins. Start() wires the buttons
 * and the road, then fills the labels and decides which shield offers show. Both shield offers go
 * through AskRewarded(), which reports a watched video back to OnShieldSuccess(), and one of them
 * continues into Play(). Two flags shape the flow: hasStartedGame closes the screen to further
 * plays and offers, and rewardedInFlight holds back a second request while one is open. Callbacks
 * hold a Ref to the menu and check it, since they may run after the menu is gone.
 */
#include "game/menus/home/home_menu.h"

#include <fmt/format.h>

#include "framework/config/kesto_standard_setup_configs.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "framework/contracts/i_session_provider.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/player/shield_state.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/menus/common/rewarded_extras.h"
#include "game/menus/common/run_links.h"
#include "game/meta/economy/game_configs.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/ui/popups/no_internet_popup.h"
#include "game/ui/popups/popup_service.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/tween/tweens.h"

namespace game {
namespace {

// Counts from zero, and the label adds one: a first level of 0 reads "Level 1". Without a level
// service the result is also 0, so the label still has a value.
int CurrentLevelNumber() {
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    return levels ? levels->CurrentLevelNumber() : 0;
}

}  // namespace

void HomeMenu::Start() {
    BaseMenu::Start();
    platform::Ref<HomeMenu> self(this);
    auto play = [self] {
        if (HomeMenu* menu = self.Get())
            menu->Play();
    };
    // The two play connections are kept as tokens so that Play() can cut them. The shield and jump
    // handlers are bound to their buttons instead, as nothing here disconnects them early.
    if (BaseButton* button = backgroundButton.Get())
        backgroundToken = button->OnPointerClickEvent().Connect(play);
    if (BaseButton* button = playButton.Get())
        playToken = button->OnPointerClickEvent().Connect(play);
    if (BaseButton* button = playWithShieldButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (HomeMenu* menu = self.Get())
                    menu->OnPlayWithShieldButtonClicked();
            })
            .BindTo(*button);
    if (BaseButton* button = shieldButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (HomeMenu* menu = self.Get())
                    menu->OnShieldButtonClicked();
            })
            .BindTo(*button);
    if (BaseButton* button = jumpButton.Get()) {
        button->OnPointerClickEvent()
            .Connect([self] {
                if (HomeMenu* menu = self.Get())
                    menu->OnJumpButtonClick();
            })
            .BindTo(*button);
        // Hidden until a report from the road calls SetJumpButtonVisual().
        button->SetActive(false);
    }
    // The road says when its current level leaves the view; the jump button follows.
    if (SagaMapManager* road = sagaMap.Get())
        jumpWatch = road->CurrentLevelVisible().SubscribeToChanges([self](const bool& visible) {
            // The road is reached again through the menu rather than captured, so a report is
            // dropped when either of them no longer exists.
            HomeMenu* menu = self.Get();
            SagaMapManager* map = menu ? menu->sagaMap.Get() : nullptr;
            if (map)
                menu->SetJumpButtonVisual(visible, map->LastLoadedCellCondition());
        });

    const std::string levelText = fmt::format("Level {}", CurrentLevelNumber() + 1);
    std::shared_ptr<EndlessLevelConfigs> endless = injected.Record<EndlessLevelConfigs>();
    // An activation level of -1 means endless mode cannot unlock, and the holder of the level
    // label is then hidden. With no config record the label shows.
    const bool endlessCanUnlock = !endless || endless->data.EndlessActivateLevel() != -1;
    if (platform::GameObject* holder = levelTextObject.Get()) {
        holder->SetActive(endlessCanUnlock);
        if (auto* text = holder->GetComponentInChildren<platform::Text>(true);
            text && endlessCanUnlock)
            text->SetText(levelText);
    }
    // In endless mode the play button keeps the text it was built with.
    if (!EndlessToggleHandler::IsEndless())
        if (platform::Text* text = playButtonText.Get())
            text->SetText(levelText);

    if (BaseButton* button = shieldButton.Get())
        button->SetActive(RunLinks::IsFeatureUnlocked("meta_button_shield", 0));
    if (BaseButton* button = playWithShieldButton.Get())
        button->SetActive(RunLinks::IsFeatureUnlocked("play_button_shield", 0));
    // Has to follow the two feature checks above. They set the offers active by unlock state
    // alone, so running them later would bring back offers that a held shield had just hidden.
    CheckPlayerShieldStatus();
}

void HomeMenu::PostAppear() {
    BaseMenu::PostAppear();
    std::shared_ptr<GameConfigs> gameConfigs = injected.Record<GameConfigs>();
    // Without a config record the limit comes from a default-constructed GameConfigsData.
    int maxCount = gameConfigs ? gameConfigs->data.HomeMenuMaxPopupCount()
                               : GameConfigsData{}.HomeMenuMaxPopupCount();
    if (platform::Ref<PopupService> popups = Kesto::GetService<PopupService>())
        popups->TryStartConditionalPopupSequence({}, maxCount);
}

void HomeMenu::Play() {
    if (hasStartedGame)
        return;
    std::shared_ptr<framework::KestoStandardSetupConfigs> standardSetup =
        injected.Record<framework::KestoStandardSetupConfigs>();
    // A missing setup record counts as not forced, so play then goes ahead offline.
    const bool forced = standardSetup && standardSetup->data.IsInternetConnectionForced();
    if (forced) {
        std::shared_ptr<framework::ISessionProvider> session =
            injected.gateway ? injected.gateway->Services().Session() : nullptr;
        // The session's answer wins when there is one; the platform's reachability is asked when
        // the gateway or its session is absent.
        const bool online = session ? session->HasInternetReachability()
                                    : platform::Application::internetReachability() !=
                                          platform::NetworkReachability::NotReachable;
        if (!online) {
            if (platform::Ref<PopupService> popups = Kesto::GetService<PopupService>())
                popups->Show<NoInternetPopup>();
            // Returns before the flag is set and the tokens are cut, so the same buttons work
            // again once the player is online.
            return;
        }
    }
    // Set before StartGame(), so any call back into Play() or AskRewarded() while the run starts
    // returns at once.
    hasStartedGame = true;
    backgroundToken.Disconnect();
    playToken.Disconnect();
    if (EndlessToggleHandler::IsEndless())
        if (platform::Ref<DataService> data = Kesto::GetService<DataService>())
            data->SetEndlessDataPlayEndlessCount();
    if (BaseButton* button = shieldButton.Get()) {
        // Tweens are stopped by target, and the button and its transform are separate targets, so
        // both need the call.
        platform::Tweens::KillTarget(*button);
        platform::Tweens::KillTarget(*button->transform());
    }
    if (platform::Ref<GameService> game = Kesto::GetService<GameService>())
        game->StartGame();
    else
        platform::Log::Error("HomeMenu: there is no game service to start the game");
}

void HomeMenu::OnJumpButtonClick() {
    if (BaseButton* button = jumpButton.Get())
        button->SetActive(false);
    if (SagaMapManager* road = sagaMap.Get())
        road->JumpForButton(false);
}

void HomeMenu::SetJumpButtonVisual(bool currentLevelVisible, RoadCondition roadCondition) {
    BaseButton* button = jumpButton.Get();
    if (!button)
        return;
    // Endless mode keeps the button hidden even when the road reports its level out of view.
    button->SetActive(!currentLevelVisible && !EndlessToggleHandler::IsEndless());
    if (currentLevelVisible)
        return;
    // Locked cells in view mean the player scrolled past the current level, so the way back is
    // down: x scale 1 and a down arrow. Every other condition, Default included, gives -1 and an
    // up arrow.
    const bool aheadInView = roadCondition == RoadCondition::Locked;
    platform::Transform* t = button->transform();
    const platform::Vector3 scale = t->localScale();
    t->SetLocalScale({aheadInView ? 1.0f : -1.0f, scale.y, scale.z});
    // The road runs up the screen, so the arrow itself points the way back.
    if (platform::Text* arrow = jumpArrow.Get())
        arrow->SetText(aheadInView ? "\u25BC" : "\u25B2");
}

// Reuses the path of a won shield, so Grant() also runs for a shield that is already held.
void HomeMenu::CheckPlayerShieldStatus() {
    if (ShieldState::HasShield())
        OnShieldSuccess();
}

void HomeMenu::OnShieldButtonClicked() {
    AskRewarded("RewardVideo.HomeMenuShield", [](HomeMenu& menu) { menu.OnShieldSuccess(); });
}

void HomeMenu::OnPlayWithShieldButtonClicked() {
    AskRewarded("RewardVideo.PlayButtonShield", [](HomeMenu& menu) {
        if (platform::Ref<DataService> data = Kesto::GetService<DataService>())
            data->SetMetaDataGetShieldCount();
        // The shield is granted before Play() so that it is there when the run starts. If Play()
        // stops at the connection check, the shield stays granted.
        menu.OnShieldSuccess();
        menu.Play();
    });
}

// The success handler is a plain function pointer, so it cannot capture anything; the menu is
// passed in after the Ref has been checked.
void HomeMenu::AskRewarded(const char* placement, void (*onSuccess)(HomeMenu&)) {
    if (rewardedInFlight || hasStartedGame)
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    if (!rewarded) {
        platform::Log::Error("HomeMenu: there is no rewarded service for " +
                             std::string(placement));
        return;
    }
    // Raised before the request because an answer could arrive inside the call. Raised afterwards,
    // it would overwrite that answer's reset and block both offers.
    rewardedInFlight = true;
    platform::Ref<HomeMenu> self(this);
    rewarded->RewardedAction(placement, RewardedExtras(), [self, onSuccess](bool success) {
        HomeMenu* menu = self.Get();
        if (!menu)
            return;
        // Cleared for failure as well as success, and before the handler runs, so a skipped video
        // leaves the offer usable.
        menu->rewardedInFlight = false;
        if (success)
            onSuccess(*menu);
    });
}

void HomeMenu::OnShieldSuccess() {
    if (BaseButton* button = shieldButton.Get())
        button->SetActive(false);
    if (BaseButton* button = playWithShieldButton.Get())
        button->SetActive(false);
    // The run's player shows it at once; without one it waits for the next run's player.
    ShieldState::Grant();
}

}  // namespace game
