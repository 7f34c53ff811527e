// The level-end screen of every run, won or lost: the run's gems with a running multiplier
// and a rewarded offer to multiply them, the leaderboard, score-skin and chest popups, and
// the continue that flies the gems into the piggy bank before the game scene reloads.
#pragma once

#include <optional>

#include "game/ui/buttons/base_button.h"
#include "game/ui/menus/base_menu.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/routine.h"
#include "platform/async/task.h"
#include "platform/core/connection.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class DataService;
class LeaderboardPopup;
class MultiplierIndicator;
class PiggyBankService;
class PiggyCurrencyCollector;
class ScoreTable;
class SkinScoreGroupHandler;

class GameFailMenu final : public BaseMenu {
  public:
    static constexpr float kFlightDelay = 0.2f;
    static constexpr float kReloadAfterFlight = 0.35f;
    // The longest the continue waits for the gems to land before it reloads anyway.
    static constexpr double kFlightTimeoutSeconds = 4.0;
    static constexpr float kContentPopSeconds = 0.25f;
    static constexpr const char* kRewardedPlacement = "RewardVideo.GemMultiplier";

    // --- set by the scene's builder ---
    platform::Ref<MultiplierIndicator> indicator;
    platform::Ref<platform::Text> rewardedButtonText;
    platform::Ref<platform::Text> normalButtonText;
    platform::Ref<ScoreTable> scoreTable;
    platform::Ref<platform::Transform> content;
    platform::Ref<SkinScoreGroupHandler> skinScoreGroupHandler;
    platform::Ref<platform::GameObject> rewardGroup;
    platform::Ref<BaseButton> continueButton;  // the plain continue of a run without gems
    platform::Ref<platform::Transform> shineImage;
    platform::Ref<platform::GameObject> header;
    platform::Ref<platform::Text> headerText;
    platform::Ref<platform::GameObject> particle;
    platform::Ref<platform::GameObject> rewardedButtonObject;
    platform::Ref<platform::Text> piggyMessage;
    platform::Ref<platform::Image> piggy;
    // Catches the gem flights while the screen is up; off otherwise.
    platform::Ref<PiggyCurrencyCollector> piggyCollector;
    // The buttons and the operation each is bound to.
    platform::Ref<BaseButton> rewardedButton;  // RewardedButtonClicked
    platform::Ref<BaseButton> collectButton;   // ContinueButtonClicked
    // continueButton: FailContinueButtonClicked

    void RewardedButtonClicked();
    void ContinueButtonClicked();
    void FailContinueButtonClicked();

    bool IsClicked() const { return isClicked; }
    // A reload has started: the screen is on its way out and takes no more input.
    bool IsLeaving() const { return isLeaving; }
    int BaseGemValue() const { return baseGemValue; }
    int Multiplier() const { return multiplier; }
    bool IsChestEnabled() const { return isChestEnabled; }
    bool IsScoreEnabled() const { return isScoreEnabled; }
    bool WillShowLeaderboard() const { return willShowLeaderboard; }
    platform::Ref<LeaderboardPopup> Popup() const { return popup; }

  protected:
    void Start() override;
    void PreAppear() override;
    void PostAppear() override;
    void PreDisappear() override;
    void OnDestroy() override;

  private:
    void SetHeader(bool isLevelSuccess);
    void StartIndicator();
    void OnMultiplyValueChanged(int value);
    void PulseRewardedButton();
    void RewardStep();
    void OnRewardedResult(bool success);
    void ScoreClaimCheck();
    void ChestCheck();
    void Reload();
    void StartContentWait();
    static platform::Task<void> WaitContent(platform::Ref<GameFailMenu> self,
                                            bool willShowLeaderboard,
                                            platform::CancellationToken token);
    static platform::Task<void> ContinueStep(platform::Ref<GameFailMenu> self, int amount,
                                             platform::Ref<platform::Transform> sender);
    static platform::Routine PopupChain(platform::Ref<GameFailMenu> self);

    bool isClicked = false;
    bool isLeaving = false;
    platform::Ref<DataService> dataService;
    platform::Ref<PiggyBankService> piggyBankService;
    int baseGemValue = 0;
    int multiplier = 0;
    bool isChestEnabled = false;
    bool isScoreEnabled = false;
    bool willShowLeaderboard = false;
    platform::Ref<LeaderboardPopup> popup;
    std::optional<platform::CancellationTokenSource> leaderboardWaitToken;
    platform::Connection multiplierToken;
};

}  // namespace game
