// The free-spin popup: the slot machine with its own spin buttons. The outcome is drawn
// before the reels turn; a win pays 100 gems or a shield for the next run, a loss shows
// a consolation line. Spins for free when the countdown has run out, else for a
// rewarded video.
#pragma once

#include <string>
#include <vector>

#include "game/meta/freespin/prize_type.h"
#include "game/ui/popups/base_popup.h"
#include "platform/core/connection.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/ui/text.h"

namespace game {

class ConfettiBurst;
class FreespinButtonHandlerPopup;
class SlotMachineHandler;

class FreespinPopup final : public BasePopup {
  public:
    static constexpr const char* kPlacement = "RewardVideo.SlotMachine";
    static constexpr int kGemPrize = 100;
    static constexpr float kPrizeTextSeconds = 0.2f;

    // --- set by the template ---
    platform::Ref<SlotMachineHandler> slotMachineHandler;
    // The symbols, as atlas names.
    std::string shield = "shield";
    std::string kesto = "gem";
    std::string skin1 = "star";
    std::string skin2 = "gift";
    std::string dummy1 = "key";
    platform::Ref<FreespinButtonHandlerPopup> button;
    platform::Ref<ConfettiBurst> conf1;
    platform::Ref<ConfettiBurst> conf2;
    platform::Ref<platform::Text> prizeText;
    platform::Ref<ConfettiBurst> fullScreenConfetti;

    FreespinPopup();

    // Raised when a spin has ended, before the prize is given.
    platform::Sink<> OnSpin() { return onSpin.GetSink(); }
    // Raised when the popup starts to disappear.
    platform::Sink<> OnClose() { return onClose.GetSink(); }

    // The free spin; ignored while a spin is asked for or turning, or before it is due.
    void OnSpinButtonClicked();
    // A spin paid by a rewarded video.
    void OnRewardedSpinButtonClicked();
    // The machine has stopped.
    void OnSpinComplete();
    // Draws the kind of prize and whether this spin wins.
    void DeterminePrize();
    void GivePrize();

    const std::vector<std::string>& FailTexts() const { return failTexts; }
    bool HasWon() const { return hasWon; }
    PrizeType GetPrizeType() const { return prizeType; }
    const std::string& PrizeSprite() const { return prizeSprite; }
    const std::vector<std::string>& SpriteList() const { return spriteList; }
    bool IsClicked() const { return isClicked; }
    float WinPercentage() const { return winPercentage; }

  protected:
    void Initialize() override;
    void PreAppear() override;
    void PostAppear() override;
    void PreDisappear() override;
    void OnDestroy() override;

  private:
    // The spin itself, once it is paid for.
    void Spin();

    platform::Signal<> onSpin;
    platform::Signal<> onClose;
    platform::Connection machineComplete;
    std::vector<std::string> failTexts;
    bool hasWon = false;
    std::string prizeSprite;
    PrizeType prizeType = PrizeType::Kesto;
    std::vector<std::string> spriteList;
    bool isClicked = false;
    float winPercentage = 0;
};

}  // namespace game
