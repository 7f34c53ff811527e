// One shop cell: a skin on its background with the lock, price and claim badges and the
// selection outline. A tap buys a gem skin it can afford, claims a pending score skin
// through a rewarded video, or answers a locked skin with a toast and a shake.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/services/interface_ref.h"
#include "game/meta/unlockables/i_unlockable_cell_host.h"
#include "game/meta/unlockables/unlockable_data.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/render/color32.h"
#include "platform/tween/tween.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace game {

class CurrencyService;
class DefaultButton;
class PopupService;
class SkinImage;
class UnlockableService;

// A cell background: an atlas sprite and its tint.
struct CellBackground {
    std::string sprite = "rounded_box";
    platform::Color32 color{255, 255, 255};
};

class UnlockableButtonHandler final : public platform::Component {
  public:
    static constexpr const char* kEarnGemsText = "Earn gems\nto unlock";
    static constexpr const char* kCollectKeysText = "Collect keys\nto unlock";
    static constexpr const char* kScoreText = "Score\nto unlock";

    // --- set by the template ---
    platform::Ref<platform::GameObject> rewardedSkipItHandler;
    platform::Ref<platform::Image> bgImage;
    platform::Ref<SkinImage> skinImage;
    platform::Ref<platform::Image> selectedOutline;
    platform::Ref<DefaultButton> button;
    platform::Color color{0.25f, 0.25f, 0.35f, 1};  // skin tint while locked
    platform::Ref<platform::Image> lockedImage;
    std::vector<CellBackground> pickSprites;     // selected, by UnlockType
    std::vector<CellBackground> defaultSprites;  // not selected, by UnlockType
    platform::Ref<platform::Text> priceField;
    platform::Ref<platform::GameObject> priceFieldParent;

    // The screen the cell sits on (the shop); may be empty.
    void SetHost(IUnlockableCellHost* host) { host_ = host; }

    const UnlockableData& Data() const { return unlockableData; }
    const SkinLook& AssignedSprite() const { return unlockableData.Skin; }

    void AssignData(const UnlockableData& data, const CellBackground& background);
    void SetButtonStatus();
    void Unlock();
    void UpdateSelectionStatus(bool isSelected);
    void CloseSkipItHandler();
    // The cell's copy no longer waits for a claim (the claim was taken elsewhere).
    void ClearPendingClaim() { unlockableData.isPendingClaim = false; }
    void OnButtonClicked();

    // Raised on every tap, after the cell's own handling.
    platform::Sink<UnlockableButtonHandler*> OnClick() { return onClick.GetSink(); }
    // A claim video is on its way; further taps ask for none.
    bool IsClaimInFlight() const { return claimInFlight_; }
    bool IsSelectedDrawn() const { return isSelectedDrawn_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void SetBackground(const CellBackground& background);
    void ClaimPending();
    void OnClaimed(bool success);
    void ReactToStatus();
    UnlockableService* Service();

    UnlockableData unlockableData;
    platform::Signal<UnlockableButtonHandler*> onClick;
    platform::Ref<CurrencyService> _currencyService;
    platform::Ref<PopupService> _popupService;
    platform::Ref<UnlockableService> _unlockableService;
    platform::Tween _warningSeq;
    InterfaceRef<IUnlockableCellHost> host_;
    platform::Connection clickToken_;
    bool claimInFlight_ = false;
    bool isSelectedDrawn_ = false;
};

}  // namespace game
