// The skin shop: one page per skin category, each a grid of skin cells, a preview of the
// worn skin, page dots and tabs, and the unlock buttons: a random gem skin for gems or
// for a video, a pending score skin for a video, and the key chest for a video. Tapping
// an unlocked skin wears it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/meta/meta_ui/i_item_container_owner.h"
#include "game/meta/unlockables/i_unlockable_cell_host.h"
#include "game/ui/popups/base_popup.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/render/color32.h"

namespace platform {
class GameObject;
class HorizontalPager;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace platform

namespace game {

class DefaultButton;
class ItemContainerManager;
class SkinImage;
class TabContainer;
class UnlockableButtonHandler;
class UnlockableService;

class ShopPopup final : public BasePopup, public IItemContainerOwner, public IUnlockableCellHost {
  public:
    static constexpr const char* kVideoPlacement = "skin_gems";
    static constexpr const char* kChestPopupName = "ChestPopup";
    static constexpr int kKeysOfTheEpicUnlock = 3;

    // --- set by the template ---
    platform::Ref<platform::GameObject> unlockButtonRewarded;
    platform::Ref<platform::Text> unlockCostGem;
    platform::Ref<platform::Text> pageText;
    platform::Ref<platform::HorizontalPager> scroll;
    platform::Ref<SkinImage> selectedSkin;
    platform::Ref<platform::Text> selectedSkinName;
    platform::Ref<platform::GameObject> keyPanel;
    platform::Ref<platform::RectTransform> toastStartPos;
    platform::Ref<platform::GameObject> rareUnlockButton;
    platform::Ref<platform::GameObject> gemUnlockButton;
    std::vector<platform::Ref<ItemContainerManager>> itemContainerManagers;
    platform::Ref<platform::ScrollRect> scrollComponent;
    std::vector<platform::Ref<TabContainer>> tabs;  // one per page, in page order
    platform::Color32 tabColor{44, 48, 86};
    platform::Color32 currentTabColor{70, 146, 255};
    platform::Ref<DefaultButton> closeButton;
    platform::Ref<BasePanel> gemCounter;  // shown with the shop

    void OnPageSnap(int index);
    void DetermineSelectedButton();
    void UpdateSelectedButton(UnlockableButtonHandler* newSelection);
    void OnSkinButtonClicked(UnlockableButtonHandler* button) override;
    void CheckGemUnlockAvailability() override;
    void CheckKeyUnlockAvailability();
    void CheckScoreUnlockAvailability() override;
    void AssignGemCosts();
    void AutoScrollTo(float autoScrollX, float dur);
    void OnUnlockGemButtonClicked();
    void OnUnlockAdButtonClicked();
    void OnUnlockRareButtonClicked();
    void OnUnlockEpicButtonClicked();
    void UnlockItemByType(UnlockType unlockType);

    // The grids' cells.
    void AddSkinButton(UnlockableButtonHandler* button) override;
    void RemoveSkinButton(UnlockableButtonHandler* button) override;
    IUnlockableCellHost* CellHost() override { return this; }
    platform::Vector3 ToastStartPosition() const override;

    const std::vector<platform::Ref<UnlockableButtonHandler>>& Buttons() const { return buttons; }
    UnlockableButtonHandler* SelectedButton() const { return selectedButton.Get(); }
    int PageCount() const { return pageCount; }
    // A request of that unlock is on its way; taps ask for nothing more meanwhile.
    bool IsGemVideoInFlight() const { return gemVideoInFlight_; }
    bool IsRareInFlight() const { return rareInFlight_; }
    bool IsEpicInFlight() const { return epicInFlight_; }
    bool IsWaitingForChest() const { return waitingForChest_; }

  protected:
    void Initialize() override;
    void PreAppear() override;
    void PreDisappear() override;
    void OnDestroy() override;

  private:
    static platform::Task<void> ShowGemVideo(platform::Ref<ShopPopup> self,
                                             std::shared_ptr<framework::IAdProvider> ad,
                                             framework::EventParameters extras);
    static platform::Task<void> PerformEpicUnlock(platform::Ref<ShopPopup> self,
                                                  platform::CancellationToken token);
    void StartAsyncOps();
    void StopAsyncOps();
    void SetTabSorting(bool on);
    UnlockableButtonHandler* FindButton(const std::string& id) const;
    void ShowPreview();
    void ToastEarnGems();
    std::shared_ptr<framework::IAdProvider> AdProvider() const;
    UnlockableService* Service() const { return service.Get(); }

    platform::Ref<UnlockableService> service;
    platform::Ref<UnlockableButtonHandler> selectedButton;
    std::vector<platform::Ref<UnlockableButtonHandler>> buttons;
    int pageCount = 0;
    std::unique_ptr<platform::CancellationTokenSource> _chestOpenCloseToken;
    bool gemVideoInFlight_ = false;
    bool rareInFlight_ = false;
    bool epicInFlight_ = false;
    bool waitingForChest_ = false;
    platform::Connection pageSnaps_;
};

}  // namespace game
