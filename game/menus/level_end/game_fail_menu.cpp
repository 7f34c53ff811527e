/*
 * Runs the level-end screen from the moment it appears until the game scene reloads. PreAppear
 * turns the run's mode, result and score into a gem value, opens the leaderboard where due and
 * starts the needle and the content wait; PostAppear then starts the chain that opens the score
 * claim and the chest. The buttons lead through ContinueStep, or directly, to Reload, which is the
 * one way out. Two flags guard input: isClicked holds off further taps while a video or a gem
 * flight is pending, and isLeaving is set once by Reload. The coroutines hold a Ref to the menu
 * and look it up again after waiting, because the menu may be destroyed meanwhile.
 */
#include "game/menus/level_end/game_fail_menu.h"

#include <fmt/format.h>

#include "framework/contracts/i_kesto_framework_gateway.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/scenes/scene_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/feedback/multiplier_indicator.h"
#include "game/gameplay/feedback/score_table.h"
#include "game/gameplay/game_state/game_service.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "game/menus/common/rewarded_extras.h"
#include "game/meta/chest/chest_popup.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/meta_ui/skin_score_group_handler.h"
#include "game/meta/piggy_bank/piggy_bank_service.h"
#include "game/meta/piggy_bank/piggy_currency_collector.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/score_claim/leaderboard_popup.h"
#include "game/meta/score_claim/score_claim_popup.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/ui/popups/popup_service.h"
#include "platform/async/routines.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {
namespace {

// A popup that is already closing counts as not live, so WaitContent moves past it instead of
// waiting on it.
template <class P>
bool IsLivePopup(const platform::Ref<P>& popup) {
    return popup && !popup->IsDisappearing();
}

// The wait of the content: until the popup is on its way out (or gone).
template <class P>
platform::Task<void> WaitDisappearing(platform::Ref<P> popup, platform::CancellationToken token) {
    // The null test comes before the call, so a popup destroyed outright ends the wait instead of
    // being dereferenced. Cancelling the token ends it with the exception that WaitContent
    // catches.
    platform::WaitAwaiter wait =
        platform::Tasks::WaitUntil([popup] { return !popup || popup->IsDisappearing(); }, token);
    co_await wait;
}

}  // namespace

// Each handler captures a Ref instead of the raw pointer and resolves it when the event fires, so
// an event that arrives after the menu is gone does nothing.
void GameFailMenu::Start() {
    BaseMenu::Start();
    platform::Ref<GameFailMenu> self(this);
    if (BaseButton* button = rewardedButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (GameFailMenu* menu = self.Get())
                    menu->RewardedButtonClicked();
            })
            .BindTo(*button);
    if (BaseButton* button = collectButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (GameFailMenu* menu = self.Get())
                    menu->ContinueButtonClicked();
            })
            .BindTo(*button);
    if (BaseButton* button = continueButton.Get())
        button->OnPointerClickEvent()
            .Connect([self] {
                if (GameFailMenu* menu = self.Get())
                    menu->FailContinueButtonClicked();
            })
            .BindTo(*button);
    // This connection is kept in a member because OnDestroy cuts it by hand.
    if (MultiplierIndicator* needle = indicator.Get())
        multiplierToken = needle->OnMultiplyValueChanged().Connect([self](int value) {
            if (GameFailMenu* menu = self.Get())
                menu->OnMultiplyValueChanged(value);
        });
}

// Settles the whole state of the screen in one pass. The order matters: the services are fetched
// before the score is read, and the gem value is final before the needle starts and the labels are
// written.
void GameFailMenu::PreAppear() {
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway = injected.gateway;
    if (std::shared_ptr<framework::IAdProvider> ad = gateway ? gateway->Services().Ad() : nullptr)
        ad->StartAutoRefresh();

    dataService = Kesto::GetService<DataService>();
    piggyBankService = Kesto::GetService<PiggyBankService>();

    // The message is blank when there is no piggy bank, and also when the bank already takes the
    // multiplied gems.
    if (platform::Text* text = piggyMessage.Get()) {
        const bool claimMultiplied = piggyBankService && piggyBankService->ClaimMultipleGems();
        text->SetText(claimMultiplied || !piggyBankService
                          ? std::string()
                          : piggyBankService->ClaimMultiplierMessage());
    }

    std::shared_ptr<EndlessLevelConfigs> records = injected.Record<EndlessLevelConfigs>();
    const EndlessLevelConfigsData configs = records ? records->data : EndlessLevelConfigsData{};
    const int score = dataService ? dataService->CurrentScore : 0;
    const int interval = configs.EndlessMilestoneInterval();
    // Integer division counts whole milestones: with an interval of 50 and 5 gems each, a score of
    // 260 gives 5 * 5 = 25 and a score of 49 gives 0. The interval test also keeps a zero out of
    // the division.
    const int milestoneGems =
        interval > 0 && score > 0 ? (score / interval) * configs.EndlessMilestoneReward() : 0;
    // This value stands for an endless run with a milestone; the branches further down replace it
    // for the other outcomes.
    baseGemValue = milestoneGems;

    platform::Ref<GameService> game = Kesto::GetService<GameService>();
    const bool won = game && game->CurrentGameState() == GameState::Won;
    const bool endless = EndlessToggleHandler::IsEndless();
    // A win qualifies at any score, while an endless run must reach the threshold. Opening the
    // popup further down also asks for at least one milestone, so this flag can be true with no
    // leaderboard on screen.
    willShowLeaderboard = configs.IsLeaderboardEnabled() &&
                          (won || (endless && score >= configs.SecondChanceThreshold()));

    // With nothing to collect, the reload starts at once. The rest of the method still runs and
    // fills in the screen, but isLeaving is now set, so taps are ignored and PostAppear starts no
    // popup chain.
    if ((endless && milestoneGems == 0) || (!endless && !won))
        Reload();

    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    const int level = levels ? levels->CurrentLevelNumber() : 0;
    // The chest counts from one level before the configured one: with an activation level of 5,
    // level 4 passes because 4 >= 4.
    isChestEnabled = level >= configs.ChestActivateLevel() - 1;
    // Without a score per skin there is nothing to count towards: the claim stays off.
    isScoreEnabled = configs.IsScoreUnlockEnabled() && configs.ScoreToUnlockSkin() > 0;
    if (SkinScoreGroupHandler* bar = skinScoreGroupHandler.Get())
        bar->gameObject()->SetActive(isScoreEnabled);

    // A win in endless mode is not a level success, so there the header depends on the new bests
    // alone.
    SetHeader(won && !endless);
    // A relative half turn every two seconds, repeated without end. Incremental loops start from
    // the angle the last one reached, so the shine does not snap back.
    if (platform::Transform* shine = shineImage.Get())
        platform::TweenLocalRotation(shine, 180, 2)
            .SetRelative()
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Incremental)
            .SetOwner(this);

    BaseMenu::PreAppear();
    if (PiggyCurrencyCollector* collector = piggyCollector.Get())
        collector->SetEnabled(true);

    if (willShowLeaderboard && milestoneGems >= 1 && !isLeaving) {
        // The effect stays dark behind the leaderboard until WaitContent switches it on again.
        if (platform::GameObject* effect = particle.Get())
            effect->SetActive(false);
        if (platform::Ref<PopupService> popups = Kesto::GetService<PopupService>())
            popup = popups->Show<LeaderboardPopup>();
    }

    if (endless && milestoneGems >= 1) {
        StartIndicator();
    } else if (!endless && won) {
        // A won level pays this flat reward in place of its milestones, so a win with a score of
        // 30, short of a 50-point milestone, still pays. It has to be set before the needle
        // starts, since the offer's label multiplies it.
        baseGemValue = configs.LevelCompleteReward();
        StartIndicator();
    } else {
        if (platform::GameObject* group = rewardGroup.Get())
            group->SetActive(false);
        if (BaseButton* button = continueButton.Get())
            button->SetActive(true);
        // Clears milestone gems that a lost level may have gathered: a loss pays nothing, whatever
        // its score.
        baseGemValue = 0;
    }

    // WaitContent asks the popup service for an open leaderboard, so it has to start after the
    // Show above; started earlier, it could find none and pop the content in underneath.
    StartContentWait();

    if (platform::GameObject* group = rewardGroup.Get(); group && group->activeSelf())
        PulseRewardedButton();

    // Written after the branches above, which may still change the gem value.
    if (platform::Text* text = normalButtonText.Get())
        text->SetText(fmt::format("Get {0}", baseGemValue));
    if (ScoreTable* table = scoreTable.Get())
        table->SetScore();
}

// Decides both visibility and text. A level success outranks an all-time best, which outranks a
// daily best. With none of them the text still becomes the daily one, but the header is hidden.
void GameFailMenu::SetHeader(bool isLevelSuccess) {
    // Without a run controller in the scene there is no new best to celebrate.
    // The same run controller the score table reads its bests from.
    const auto* run = platform::FindObjectOfType<EndlessLevelHandler>();
    const bool allTimeBest = run && run->IsNewHighScore();
    const bool dailyBest = run && run->IsNewDailyHighScore();
    if (platform::GameObject* go = header.Get())
        go->SetActive(isLevelSuccess || allTimeBest || dailyBest);
    if (platform::Text* text = headerText.Get())
        text->SetText(isLevelSuccess ? "Success" : allTimeBest ? "All Time Best!" : "Daily Best!");
}

// Called when the screen appears and again after a video that earned nothing. In the second case
// the last multiplier is still stored, so the offer can be tapped again at once.
void GameFailMenu::StartIndicator() {
    // The offer waits for the needle's first value: a multiplier of 0 would pay nothing.
    if (BaseButton* button = rewardedButton.Get())
        button->SetInteractable(multiplier > 0);
    if (MultiplierIndicator* needle = indicator.Get())
        needle->StartIndicator();
}

// Keeps the label and the payout in step, because RewardStep pays from the same two values: a base
// of 10 and a value of 5 read as 50.
void GameFailMenu::OnMultiplyValueChanged(int value) {
    multiplier = value;
    if (platform::Text* text = rewardedButtonText.Get())
        text->SetText(fmt::format("Get {0}", value * baseGemValue));
    // While a video or a reload is pending, a late value must not open the button again.
    if (BaseButton* button = rewardedButton.Get(); button && !isClicked && !isLeaving)
        button->SetInteractable(value > 0);
}

// One round lasts 1.5 seconds, a pause of 0.5 and two punches of 0.5 each, and repeats without
// end.
void GameFailMenu::PulseRewardedButton() {
    platform::GameObject* go = rewardedButtonObject.Get();
    if (!go)
        return;
    platform::Transform* t = go->transform();
    platform::Tweens::NewSequence(*this)
        .AppendInterval(0.5f)
        .Append(platform::TweenPunchScale(t, {0.1f, 0.1f, 0.1f}, 0.5f, 5, 2))
        .Append(platform::TweenPunchScale(t, {0.1f, 0.1f, 0.1f}, 0.5f, 5, 2))
        .SetEase(platform::Ease::OutBack)
        .SetLoops(-1);
}

void GameFailMenu::PreDisappear() {
    BaseMenu::PreDisappear();
    if (PiggyCurrencyCollector* collector = piggyCollector.Get())
        collector->SetEnabled(false);
}

void GameFailMenu::PostAppear() {
    BaseMenu::PostAppear();
    // Covers a reload already started in PreAppear. The chain tests the flag again, because a
    // reload can also begin while it waits for the leaderboard.
    if (isLeaving)
        return;
    platform::Routines::Start(this, PopupChain(platform::Ref<GameFailMenu>(this)));
}

// Waits until the leaderboard is gone altogether, whereas WaitContent goes on as soon as it begins
// to close. The content therefore pops in first and the next popups follow.
platform::Routine GameFailMenu::PopupChain(platform::Ref<GameFailMenu> self) {
    co_await platform::Tasks::NextFrame();
    platform::Ref<LeaderboardPopup> leaderboard =
        self ? self->popup : platform::Ref<LeaderboardPopup>();
    // A run without a leaderboard holds an empty Ref here, so the condition is true from the
    // start.
    platform::WaitAwaiter gone = platform::Tasks::WaitUntil([leaderboard] { return !leaderboard; });
    co_await gone;
    GameFailMenu* menu = self.Get();
    // A reload under way takes the screen away: no popup opens over it.
    if (!menu || menu->isLeaving)
        co_return;
    // Both checks run in the same step with no wait between them, so when both popups are due the
    // chest is shown after, and over, the score claim.
    if (menu->isScoreEnabled)
        menu->ScoreClaimCheck();
    if (menu->isChestEnabled)
        menu->ChestCheck();
}

// Opens the claim when the score gained since the last one covers a skin. With 500 per skin and
// 600 last claimed, a total of 1200 reaches the needed 1100 and 1099 falls one short.
void GameFailMenu::ScoreClaimCheck() {
    platform::Ref<UnlockableService> skins = Kesto::GetService<UnlockableService>();
    if (!skins)
        return;
    // When this holds, the popup is due without any score test, though a skin must still be on
    // offer further down.
    const bool allPending = skins->HasAllPendingClaimSkins();
    // With no score skin on offer there is nothing to claim; the popup stays shut.
    if (!skins->HasAvailableUnlockableWithScore() && !allPending)
        return;
    // The bar is filled before the due test, so it shows progress even when no popup opens.
    if (SkinScoreGroupHandler* bar = skinScoreGroupHandler.Get())
        bar->Fill();
    std::shared_ptr<EndlessLevelConfigs> records = injected.Record<EndlessLevelConfigs>();
    const int perSkin = records ? records->data.ScoreToUnlockSkin() : 0;
    DataService* data = dataService.Get();
    const bool due = allPending || (data && perSkin > 0 &&
                                    data->TotalScore() >= data->LastClaimedScore() + perSkin);
    if (!due)
        return;
    if (skins->GetAvailableUnlockableWithScore().IsEmpty())
        return;
    platform::Ref<PopupService> popups = Kesto::GetService<PopupService>();
    if (!popups || !popups->Show<ScoreClaimPopup>())
        return;
    // Recorded after the popup has really opened, so a failed Show leaves the claim due for the
    // next time. The whole total is stored: after a claim at 1200 with 500 per skin, the next is
    // due at 1700.
    if (data)
        data->SetLastClaimedScore(data->TotalScore());
    if (SkinScoreGroupHandler* bar = skinScoreGroupHandler.Get())
        bar->Clear();
}

// Three keys or more open the chest. The keys are only counted here, not taken.
void GameFailMenu::ChestCheck() {
    platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
    KestoCurrency* keys = currencies ? currencies->GetCurrency(CurrencyService::Keys) : nullptr;
    if (!keys || keys->Currency() < 3)
        return;
    if (platform::Ref<PopupService> popups = Kesto::GetService<PopupService>())
        popups->Show<ChestPopup>();
}

void GameFailMenu::StartContentWait() {
    if (leaderboardWaitToken)
        leaderboardWaitToken->Dispose();
    // The menu owns the source, which lets OnDestroy cancel a wait that is still running.
    leaderboardWaitToken.emplace();
    WaitContent(platform::Ref<GameFailMenu>(this), willShowLeaderboard,
                leaderboardWaitToken->Token())
        .Forget();
}

// Holds the content back behind whichever popups are open, then pops it in. Each popup is looked
// up when its turn comes and passed over if it is not open, so a run without a leaderboard can
// show its content at once.
platform::Task<void> GameFailMenu::WaitContent(platform::Ref<GameFailMenu> self,
                                               bool willShowLeaderboard,
                                               platform::CancellationToken token) {
    platform::Ref<PopupService> popups = Kesto::GetService<PopupService>();
    try {
        if (popups && willShowLeaderboard) {
            platform::Ref<LeaderboardPopup> board = popups->Get<LeaderboardPopup>();
            if (IsLivePopup(board)) {
                platform::Task<void> wait = WaitDisappearing(board, token);
                co_await wait;
            }
        }
        if (popups && self && self->isScoreEnabled) {
            platform::Ref<ScoreClaimPopup> claim = popups->Get<ScoreClaimPopup>();
            if (IsLivePopup(claim)) {
                platform::Task<void> wait = WaitDisappearing(claim, token);
                co_await wait;
            }
        }
        if (popups && self && self->isChestEnabled) {
            platform::Ref<ChestPopup> chest = popups->Get<ChestPopup>();
            if (IsLivePopup(chest)) {
                platform::Task<void> wait = WaitDisappearing(chest, token);
                co_await wait;
            }
        }
    } catch (const platform::OperationCanceledException&) {
        co_return;
    }
    GameFailMenu* menu = self.Get();
    if (!menu || token.IsCancellationRequested())
        co_return;
    if (platform::Transform* t = menu->content.Get()) {
        // The pop below carries the transform as its id, so this removes one still running before
        // the scale is reset and the two cannot fight over it.
        platform::Tweens::Kill(t);
        t->SetLocalScale({0, 0, 1});
        if (platform::GameObject* effect = menu->particle.Get())
            effect->SetActive(true);
        platform::TweenScale(t, 1, kContentPopSeconds).SetEase(platform::Ease::OutBack).SetId(t);
    } else if (platform::GameObject* effect = menu->particle.Get()) {
        // Without content to scale, the effect must still come back on, since PreAppear may have
        // switched it off.
        effect->SetActive(true);
    }
    // The wait is over, so its source is retired. The token was last read above, so cancelling it
    // stops nothing in this coroutine, and the reset leaves OnDestroy nothing to cancel.
    if (menu->leaderboardWaitToken) {
        menu->leaderboardWaitToken->Cancel();
        menu->leaderboardWaitToken->Dispose();
        menu->leaderboardWaitToken.reset();
    }
}

// Every refusal comes before the needle stops and isClicked is set, so a tap that leads to no
// video leaves the screen as it was.
void GameFailMenu::RewardedButtonClicked() {
    if (isClicked || isLeaving)
        return;
    // Not before the needle has named a multiplier: a paid video must pay something.
    if (multiplier <= 0)
        return;
    framework::EventParameters extras = RewardedExtras();
    std::shared_ptr<framework::IAdProvider> ad =
        injected.gateway ? injected.gateway->Services().Ad() : nullptr;
    bool ready = false;
    try {
        // An exception from the provider is logged and counts as no video ready, so it does not
        // escape the click.
        ready = ad && ad->HasRewardedVideo("");
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("GameFailMenu: the rewarded check failed: ") + e.what());
    }
    if (!ready)
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    if (!rewarded) {
        platform::Log::Error("GameFailMenu: there is no rewarded service for the multiplier");
        return;
    }
    // Stopped before the video starts, so that the multiplier paid afterwards is the one the
    // player tapped on.
    if (MultiplierIndicator* needle = indicator.Get())
        needle->StopIndicator();
    // Set before the request: an answer delivered from inside the call clears the flag, and
    // setting it afterwards would lock the screen.
    isClicked = true;
    platform::Ref<GameFailMenu> self(this);
    rewarded->RewardedAction(kRewardedPlacement, std::move(extras), [self](bool success) {
        if (GameFailMenu* menu = self.Get())
            menu->OnRewardedResult(success);
    });
}

// An answer that comes after a reload has begun is dropped. On success isClicked stays set, which
// keeps the other buttons shut until the reload.
void GameFailMenu::OnRewardedResult(bool success) {
    if (isLeaving)
        return;
    if (success) {
        RewardStep();
        return;
    }
    // Nothing was bought: the offer and the collect button stay open.
    isClicked = false;
    StartIndicator();
}

// Pays the multiplied gems by one of two routes. If the piggy bank takes them, ContinueStep flies
// them in; otherwise they go to the wallet and the scene reloads without a flight. A total of zero
// also goes to ContinueStep, which then just reloads.
void GameFailMenu::RewardStep() {
    const int total = baseGemValue * multiplier;
    const bool intoPiggy = piggyBankService && piggyBankService->ClaimMultipleGems();
    if (intoPiggy || total <= 0) {
        platform::GameObject* sender = rewardedButtonObject.Get();
        ContinueStep(platform::Ref<GameFailMenu>(this), total,
                     platform::Ref<platform::Transform>(sender ? sender->transform() : nullptr))
            .Forget();
        return;
    }
    platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
    if (KestoCurrency* gems = currencies ? currencies->GetCurrency(CurrencyService::Gems) : nullptr)
        gems->AddCurrency(total, false);
    Reload();
}

void GameFailMenu::ContinueButtonClicked() {
    if (isClicked || isLeaving)
        return;
    // Nothing on this path clears the flag, so repeated taps give one payout and one reload.
    isClicked = true;
    BaseButton* sender = collectButton.Get();
    ContinueStep(platform::Ref<GameFailMenu>(this), baseGemValue,
                 platform::Ref<platform::Transform>(sender ? sender->transform() : nullptr))
        .Forget();
}

void GameFailMenu::FailContinueButtonClicked() {
    if (isClicked || isLeaving)
        return;
    isClicked = true;
    Reload();
}

// Credits the piggy bank, plays the flight and reloads. The credit comes before the first wait, so
// the gems are counted even if the menu is destroyed during the flight. The waits add up to at
// most 0.2 + 4 + 0.35 = 4.55 seconds.
platform::Task<void> GameFailMenu::ContinueStep(platform::Ref<GameFailMenu> self, int amount,
                                                platform::Ref<platform::Transform> sender) {
    GameFailMenu* menu = self.Get();
    if (!menu)
        co_return;
    if (amount <= 0) {
        menu->Reload();
        co_return;
    }
    // The token follows the life of the menu, so destroying it ends whichever wait is running and
    // skips the reload.
    platform::CancellationToken token = platform::Tasks::TokenOnDestroy(menu);
    if (PiggyBankService* bank = menu->piggyBankService.Get()) {
        bank->AddGem(static_cast<float>(amount));
        if (platform::Image* image = menu->piggy.Get()) {
            image->SetSprite(bank->GetPiggySprite());
            image->gameObject()->SetActive(true);
        }
    }
    try {
        co_await platform::Tasks::Delay(kFlightDelay, token);
        // Looked up again because the menu may have gone during the delay.
        menu = self.Get();
        platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
        KestoCurrency* gems = currencies ? currencies->GetCurrency(CurrencyService::Gems) : nullptr;
        if (menu && gems) {
            // The flag is shared with the callback because a landing can come after the timeout,
            // when this coroutine may already have finished.
            auto landed = std::make_shared<bool>(false);
            gems->AddCurrency(
                static_cast<double>(amount), PiggyBankService::PositionInRoot(sender.Get()),
                [landed] { *landed = true; }, nullptr, 0, true);
            // A flight nobody catches never lands: the screen goes on after a while.
            platform::WaitAwaiter flight = platform::Tasks::WaitUntil([landed] { return *landed; },
                                                                      kFlightTimeoutSeconds, token);
            // Catches the timeout alone; a cancellation passes on to the outer handler and ends
            // the step.
            try {
                co_await flight;
            } catch (const platform::TimeoutException&) {
                platform::Log::Warning("GameFailMenu: the gems never landed; reloading anyway");
            }
        }
        co_await platform::Tasks::Delay(kReloadAfterFlight, token);
    } catch (const platform::OperationCanceledException&) {
        co_return;
    }
    if (GameFailMenu* live = self.Get())
        live->Reload();
}

// The flag is set before anything else, so however many paths lead here, the scene is loaded once.
void GameFailMenu::Reload() {
    if (isLeaving)
        return;
    isLeaving = true;
    if (MultiplierIndicator* needle = indicator.Get())
        needle->StopIndicator();
    if (platform::Ref<SceneService> scenes = Kesto::GetService<SceneService>())
        scenes->LoadGameScene(true);
    else
        platform::Log::Error("GameFailMenu: there is no scene service to reload the game");
}

void GameFailMenu::OnDestroy() {
    BaseMenu::OnDestroy();
    multiplierToken.Disconnect();
    if (leaderboardWaitToken) {
        // Cancelled before it is disposed, so a WaitContent still waiting leaves through its
        // exception instead of touching the menu.
        leaderboardWaitToken->Cancel();
        leaderboardWaitToken->Dispose();
        leaderboardWaitToken.reset();
    }
}

}  // namespace game
