/*
 * Runs the skin shop: it shows the worn skin, keeps page dots and tabs in step with the pager, and
 * unlocks skins for gems or rewarded videos. Initialize connects the buttons once; PreAppear
 * fetches the UnlockableService that the other methods read, so it has to come before them.
 * Unlocks go to the service first and then to the matching cell, found by id in the list the grids
 * fill through AddSkinButton. Videos and the chest finish later, so their code holds a Ref to the
 * shop, checks it again after waiting, and uses flags to turn away repeated taps.
 */
#include "game/meta/shop/shop_popup.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "framework/contracts/i_kesto_framework_gateway.h"
#include "game/foundation/config/i_skin_configs.h"
#include "game/foundation/services/kesto.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/meta_ui/item_container_manager.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/unlockables/unlockable_button_handler.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/buttons/tab_container.h"
#include "game/ui/hud/i_toast_source.h"
#include "game/ui/hud/skin_image.h"
#include "game/ui/popups/popup_service.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/horizontal_pager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "sdk/haptics/haptics.h"

namespace game {
namespace {

// A missing object is skipped, so callers can pass template fields that were left unset.
void Show(const platform::Ref<platform::GameObject>& go, bool active) {
    if (platform::GameObject* g = go.Get())
        g->SetActive(active);
}

// Connects nothing if the object is missing or has no DefaultButton. The callback holds a Ref
// instead of the raw pointer, so a click after the shop is gone does nothing.
void OnClick(const platform::Ref<platform::GameObject>& go, ShopPopup* shop,
             void (ShopPopup::*handler)()) {
    platform::GameObject* g = go.Get();
    auto* button = g ? g->GetComponent<DefaultButton>() : nullptr;
    if (!button)
        return;
    platform::Ref<ShopPopup> self(shop);
    button->OnPointerClickEvent()
        .Connect([self, handler] {
            if (ShopPopup* s = self.Get())
                (s->*handler)();
        })
        .BindTo(*button);
}

// "ruby" reads "Ruby", "rocket_red" reads "Rocket Red".
std::string DisplayName(const std::string& id) {
    std::string name;
    bool start = true;
    for (char c : id) {
        if (c == '_') {
            name += ' ';
            start = true;
            continue;
        }
        // The cast to unsigned char is needed because std::toupper is undefined for negative char
        // values. Only the first letter after a start or an underscore changes; the rest keep
        // their case.
        name += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        start = false;
    }
    return name;
}

}  // namespace

void ShopPopup::Initialize() {
    BasePopup::Initialize();
    OnClick(gemUnlockButton, this, &ShopPopup::OnUnlockGemButtonClicked);
    OnClick(unlockButtonRewarded, this, &ShopPopup::OnUnlockAdButtonClicked);
    OnClick(rareUnlockButton, this, &ShopPopup::OnUnlockRareButtonClicked);
    // The key panel is itself the button, so it needs a DefaultButton on the same object for the
    // epic unlock to react.
    if (platform::GameObject* panel = keyPanel.Get()) {
        platform::Ref<platform::GameObject> epic(panel);
        OnClick(epic, this, &ShopPopup::OnUnlockEpicButtonClicked);
    }
    if (DefaultButton* close = closeButton.Get()) {
        platform::Ref<ShopPopup> self(this);
        close->OnPointerClickEvent()
            .Connect([self] {
                if (ShopPopup* s = self.Get())
                    s->Disappear();
            })
            .BindTo(*close);
    }
    if (platform::HorizontalPager* pager = scroll.Get()) {
        platform::Ref<ShopPopup> self(this);
        // The connection is kept in a field, as it is not bound to an object like the click
        // handlers; OnDestroy disconnects it.
        pageSnaps_ = pager->OnPageSnapped().Connect([self](int page) {
            if (ShopPopup* s = self.Get())
                s->OnPageSnap(page);
        });
    }
}

// The order matters: the service comes first because later steps read it, pages are removed before
// they are counted, and the grids are initialised before DetermineSelectedButton searches the
// cells.
void ShopPopup::PreAppear() {
    BasePopup::PreAppear();
    // Starts at the far right, the value from which AutoScrollTo begins its slide at the end of
    // this method.
    if (platform::ScrollRect* view = scrollComponent.Get())
        view->SetHorizontalNormalizedPosition(1);
    service = Kesto::GetService<UnlockableService>();
    std::shared_ptr<ISkinConfigs> configs = service ? service->Configs() : nullptr;
    platform::HorizontalPager* pager = scroll.Get();
    // With score unlocks turned off, page 1 goes along with its grid and its tab. All three lists
    // are indexed by page, so removing from just one would shift the others out of step.
    if (pager && configs && !configs->IsScoreUnlockEnabled() && pager->pageCount() > 1) {
        pager->RemovePage(1);
        if (itemContainerManagers.size() > 1)
            itemContainerManagers.erase(itemContainerManagers.begin() + 1);
        if (tabs.size() > 1) {
            if (TabContainer* tab = tabs[1].Get())
                platform::Destroy(tab->gameObject());
            // The spacing is measured before the erase, since afterwards index 1 would mean the
            // former third tab.
            platform::RectTransform* first =
                tabs[0] ? platform::RectTransform::Of(tabs[0]->gameObject()) : nullptr;
            platform::RectTransform* second =
                tabs[1] ? platform::RectTransform::Of(tabs[1]->gameObject()) : nullptr;
            const float step =
                first && second ? second->anchoredPosition().x - first->anchoredPosition().x : 0;
            tabs.erase(tabs.begin() + 1);
            // The remaining tabs close the gap, still centred.
            const float left = -step * static_cast<float>(tabs.size() - 1) / 2;
            for (std::size_t i = 0; i < tabs.size(); ++i)
                if (TabContainer* tab = tabs[i].Get()) {
                    // The index is renumbered because the tabs behind the removed one now stand
                    // for a page one lower.
                    tab->index = static_cast<int>(i);
                    platform::RectTransform* rect = platform::RectTransform::Of(tab->gameObject());
                    rect->SetAnchoredPosition(
                        {left + step * static_cast<float>(i), rect->anchoredPosition().y});
                }
        }
    }
    // The current tab's own canvas draws above the rest of the shop.
    if (platform::Canvas* root = platform::RectTransform::Of(gameObject())->canvas())
        for (platform::Ref<TabContainer>& ref : tabs)
            if (TabContainer* tab = ref.Get())
                if (platform::Canvas* c = tab->canvas.Get())
                    c->SetSortingOrder(root->rootCanvas()->sortingOrder() + 1);
    if (BasePanel* counter = gemCounter.Get())
        counter->Appear();
    // Read after the removal above so the dots match the pages that remain; without a pager it is
    // 0 and no dots are drawn.
    pageCount = pager ? pager->pageCount() : 0;
    for (platform::Ref<ItemContainerManager>& grid : itemContainerManagers)
        if (ItemContainerManager* m = grid.Get())
            m->Initialize();
    ShowPreview();
    // Called by hand so dots and tab colours are right at once, without waiting for the first
    // snap.
    OnPageSnap(pager ? pager->currentPage() : 0);
    DetermineSelectedButton();
    CheckGemUnlockAvailability();
    CheckKeyUnlockAvailability();
    CheckScoreUnlockAvailability();
    AssignGemCosts();
    AutoScrollTo(0, 0.75f);
}

// Cancels a pending chest wait before the base class starts closing, so PerformEpicUnlock leaves
// through its cancellation branch.
void ShopPopup::PreDisappear() {
    StopAsyncOps();
    BasePopup::PreDisappear();
}

// StopAsyncOps may already have run in PreDisappear; a second call returns early.
void ShopPopup::OnDestroy() {
    StopAsyncOps();
    pageSnaps_.Disconnect();
    BasePopup::OnDestroy();
}

void ShopPopup::ShowPreview() {
    UnlockableService* s = Service();
    if (!s)
        return;
    if (SkinImage* preview = selectedSkin.Get())
        preview->Show(s->SelectedSkin());
    if (platform::Text* name = selectedSkinName.Get())
        name->SetText(DisplayName(s->SelectedUnlockable().Id));
}

// Builds one sprite tag per page, with sprite 0 for the current one: index 1 of 3 gives sprites 1,
// 0, 1. The tabs are then tinted by the same index, which relies on their being in page order.
void ShopPopup::OnPageSnap(int index) {
    std::string dots;
    for (int i = 0; i < pageCount; ++i)
        dots += i == index ? "<sprite=0>" : "<sprite=1>";
    if (platform::Text* text = pageText.Get())
        text->SetText(dots);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        TabContainer* tab = tabs[i].Get();
        DefaultButton* b = tab ? tab->tabButton.Get() : nullptr;
        platform::Image* face = nullptr;
        // The colour goes to the image on the tab button's first child, not on the button itself;
        // a tab without one is left as it is.
        if (b && b->transform()->childCount() > 0)
            face = b->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>();
        if (face)
            face->SetColor((static_cast<int>(i) == index ? currentTabColor : tabColor).ToColor());
    }
}

// Found by id: two skins may share a look, never an id.
void ShopPopup::DetermineSelectedButton() {
    UnlockableService* s = Service();
    if (!s)
        return;
    UnlockableButtonHandler* found = FindButton(s->SelectedUnlockable().Id);
    // Assigned even when no cell matches, so a selection from an earlier opening does not linger.
    selectedButton = found;
    if (found)
        found->UpdateSelectionStatus(true);
}

// The old cell is cleared before the new one is marked. If both are the same cell it gets false,
// then true, and ends up selected; the reverse order would leave it unmarked.
void ShopPopup::UpdateSelectedButton(UnlockableButtonHandler* newSelection) {
    if (UnlockableButtonHandler* previous = selectedButton.Get())
        previous->UpdateSelectionStatus(false);
    selectedButton = newSelection;
    if (newSelection)
        newSelection->UpdateSelectionStatus(true);
}

// Ignores locked cells. The service must take the choice before ShowPreview, which reads the
// selected skin back from it.
void ShopPopup::OnSkinButtonClicked(UnlockableButtonHandler* button) {
    UnlockableService* s = Service();
    if (!s || !button || !button->Data().IsUnlocked)
        return;
    s->UnlockableSelected(button->Data());
    ShowPreview();
    UpdateSelectedButton(button);
}

// Like the other two availability checks, this one only hides: nothing here shows a button again
// once it is off. A missing service counts as nothing left to unlock.
void ShopPopup::CheckGemUnlockAvailability() {
    UnlockableService* s = Service();
    const bool locked = s && s->HasLockedUnlockable(UnlockType::Gems);
    if (!locked) {
        Show(unlockButtonRewarded, false);
        // Nothing left to buy: the gem unlock would take gems for no skin.
        Show(gemUnlockButton, false);
    }
}

void ShopPopup::CheckKeyUnlockAvailability() {
    UnlockableService* s = Service();
    if (!s || !s->HasLockedUnlockable(UnlockType::Key))
        Show(keyPanel, false);
}

// Depends on claims waiting to be taken, not on locked skins in general, so the button can go
// while score skins are still locked.
void ShopPopup::CheckScoreUnlockAvailability() {
    UnlockableService* s = Service();
    if (!s || !s->HasLockedPendingClaim())
        Show(rareUnlockButton, false);
}

void ShopPopup::AssignGemCosts() {
    UnlockableService* s = Service();
    std::shared_ptr<ISkinConfigs> configs = s ? s->Configs() : nullptr;
    if (platform::Text* cost = unlockCostGem.Get())
        cost->SetText(fmt::format("{0}", configs ? configs->SkinGemCost() : 0));
}

// Slides the view from 1 to autoScrollX. OutBack overshoots before it settles, so with a target of
// 0 the position briefly drops below 0. The callback holds its own Ref to the view and skips
// frames in which it is gone.
void ShopPopup::AutoScrollTo(float autoScrollX, float dur) {
    platform::Ref<platform::ScrollRect> view = scrollComponent;
    platform::Tweens::Value(*this, 1, autoScrollX, dur,
                            [view](float v) {
                                if (platform::ScrollRect* r = view.Get())
                                    r->SetNormalizedPosition({v, 0});
                            })
        .SetDelay(0.15f)
        .SetEase(platform::Ease::OutBack);
}

// Falls back to the shop's own position when the template set no anchor.
platform::Vector3 ShopPopup::ToastStartPosition() const {
    platform::RectTransform* anchor = toastStartPos.Get();
    return anchor ? anchor->transform()->position() : transform()->position();
}

// The toast needs a registered source, but the haptic plays either way, so the player still feels
// the refusal.
void ShopPopup::ToastEarnGems() {
    if (InterfaceRef<IToastSource> toasts = Kesto::FindImplementation<IToastSource>()) {
        ToastRequest request;
        request.text = UnlockableButtonHandler::kEarnGemsText;
        request.fontSize = 130;
        request.worldPosition = ToastStartPosition();
        request.waitSeconds = 1;
        request.fontMaterial = 0;
        toasts->ShowToast(request);
    }
    sdk::Haptics::PlayPreset(sdk::HapticPreset::MediumImpact);
}

void ShopPopup::OnUnlockGemButtonClicked() {
    UnlockableService* s = Service();
    if (!s)
        return;
    // Gems are taken only for a skin there is to give.
    if (!s->HasLockedUnlockable(UnlockType::Gems)) {
        CheckGemUnlockAvailability();
        return;
    }
    std::shared_ptr<ISkinConfigs> configs = s->Configs();
    const double price = configs ? configs->SkinGemCost() : 0;
    platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
    KestoCurrency* gems = currencies ? currencies->GetCurrency(CurrencyService::Gems) : nullptr;
    // An exact balance is enough: 500 gems at a price of 500 leaves 0. Payment comes before the
    // unlock, and UnlockItemByType gives nothing back if it finds no skin, which is why the locked
    // check comes first.
    if (gems && gems->Currency() >= price) {
        gems->AddCurrency(-price, false);
        UnlockItemByType(UnlockType::Gems);
    } else {
        ToastEarnGems();
    }
}

// Shared by the gem purchase and the gem video. The service picks the skin; an empty pick means
// none is left, and the buttons are refreshed to show that.
void ShopPopup::UnlockItemByType(UnlockType unlockType) {
    UnlockableService* s = Service();
    if (!s)
        return;
    UnlockableData pick = s->GetAvailableUnlockable(unlockType);
    if (pick.IsEmpty()) {
        platform::Log::Warning("[ShopPopup] No locked skin is left to unlock.");
        CheckGemUnlockAvailability();
        CheckKeyUnlockAvailability();
        return;
    }
    s->Unlock(pick, true);
    // The service has the unlock even if no cell shows this skin. With a cell, Unlock comes before
    // the click, since OnSkinButtonClicked turns away data that is still locked.
    if (UnlockableButtonHandler* cell = FindButton(pick.Id)) {
        cell->Unlock();
        cell->OnButtonClicked();
    }
    CheckGemUnlockAvailability();
    CheckKeyUnlockAvailability();
}

// Prefers the popup's own gateway and asks the service for one only when that is missing; the
// result is null if neither has it.
std::shared_ptr<framework::IAdProvider> ShopPopup::AdProvider() const {
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway = Dependencies().gateway;
    if (!gateway)
        if (UnlockableService* s = Service())
            gateway = s->Gateway();
    return gateway ? gateway->Services().Ad() : nullptr;
}

void ShopPopup::OnUnlockAdButtonClicked() {
    if (gemVideoInFlight_)
        return;
    UnlockableService* s = Service();
    if (!s || !s->HasLockedUnlockable(UnlockType::Gems)) {
        CheckGemUnlockAvailability();
        return;
    }
    std::shared_ptr<framework::IAdProvider> ad = AdProvider();
    if (!ad) {
        platform::Log::Warning("[ShopPopup] There is no ad service for the gem skin video.");
        return;
    }
    // Set before the call: if the video ended at once, the task would clear the flag first, and
    // setting it afterwards would block later taps.
    gemVideoInFlight_ = true;
    ShowGemVideo(platform::Ref<ShopPopup>(this), std::move(ad),
                 RewardedService::CurrentLevelExtras())
        .Forget();
}

// Static and given a Ref, because the shop can be destroyed while the video plays. The arguments
// are taken by value so that they live in the coroutine frame across the wait.
platform::Task<void> ShopPopup::ShowGemVideo(platform::Ref<ShopPopup> self,
                                             std::shared_ptr<framework::IAdProvider> ad,
                                             framework::EventParameters extras) {
    bool rewarded = false;
    // A failed video is logged and leaves rewarded false. Execution then carries on below, so the
    // in-flight flag is cleared after an error too.
    try {
        platform::Task<bool> show = ad->ShowRewarded(kVideoPlacement, extras);
        rewarded = co_await show;
    } catch (const std::exception& e) {
        platform::Log::Errorf("[ShopPopup] The gem skin video failed: {0}", e.what());
    } catch (...) {
        platform::Log::Error("[ShopPopup] The gem skin video failed");
    }
    ShopPopup* shop = self.Get();
    if (!shop)
        co_return;
    shop->gemVideoInFlight_ = false;
    if (rewarded)
        shop->UnlockItemByType(UnlockType::Gems);
}

void ShopPopup::OnUnlockRareButtonClicked() {
    if (rareInFlight_)
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    if (!rewarded || !Service())
        return;
    // Blocks further taps until the callback runs, which clears it before looking at the result,
    // so a refused or failed video can be tried again.
    rareInFlight_ = true;
    platform::Ref<ShopPopup> self(this);
    rewarded->RewardedAction(
        RewardedService::UnlockRareSkin, RewardedService::CurrentLevelExtras(), [self](bool ok) {
            ShopPopup* shop = self.Get();
            if (!shop)
                return;
            shop->rareInFlight_ = false;
            UnlockableService* s = shop->Service();
            if (!ok || !s)
                return;
            // The claim may have been taken meanwhile (a cell's own claim): then nothing is due.
            UnlockableData pick = s->GetAvailablePendingClaim();
            if (pick.IsEmpty()) {
                platform::Log::Warning("[ShopPopup] No pending score skin is left to unlock.");
                shop->CheckScoreUnlockAvailability();
                return;
            }
            s->Unlock(pick, true);
            if (UnlockableButtonHandler* cell = shop->FindButton(pick.Id)) {
                cell->Unlock();
                s->TryRemovePendingClaim(pick);
                cell->ClearPendingClaim();
                cell->OnButtonClicked();
                cell->CloseSkipItHandler();
            } else {
                // The claim is removed even without a cell; otherwise the service could offer the
                // same skin as pending again.
                s->TryRemovePendingClaim(pick);
            }
            // Hides the button after the last claim; with more waiting it stays for another video.
            shop->CheckScoreUnlockAvailability();
            sdk::Haptics::PlayPreset(sdk::HapticPreset::MediumImpact);
        });
}

void ShopPopup::OnUnlockEpicButtonClicked() {
    // Two flags cover two stages: epicInFlight_ lasts until the video's answer, waitingForChest_
    // from then until the chest has closed.
    if (epicInFlight_ || waitingForChest_)
        return;
    platform::Ref<RewardedService> rewarded = Kesto::GetService<RewardedService>();
    if (!rewarded)
        return;
    epicInFlight_ = true;
    platform::Ref<ShopPopup> self(this);
    rewarded->RewardedAction(
        RewardedService::UnlockEpicSkin, RewardedService::CurrentLevelExtras(), [self](bool ok) {
            ShopPopup* shop = self.Get();
            if (!shop)
                return;
            shop->epicInFlight_ = false;
            if (!ok)
                return;
            // Must come before Token() is read, as it creates the source that the chest wait
            // listens to.
            shop->StartAsyncOps();
            PerformEpicUnlock(self, shop->_chestOpenCloseToken->Token()).Forget();
        });
}

// Grants the keys, pauses, opens the chest popup and waits for it to close. The token ends either
// wait early when the shop closes.
platform::Task<void> ShopPopup::PerformEpicUnlock(platform::Ref<ShopPopup> self,
                                                  platform::CancellationToken token) {
    ShopPopup* shop = self.Get();
    if (!shop)
        co_return;
    shop->waitingForChest_ = true;
    sdk::Haptics::PlayPreset(sdk::HapticPreset::MediumImpact);
    platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
    // The count is set, not added: a player holding 1 key ends with 3, not 4.
    if (KestoCurrency* keys = currencies ? currencies->GetCurrency(CurrencyService::Keys) : nullptr)
        keys->SetCurrency(kKeysOfTheEpicUnlock, false);
    // The tab canvases sort one above the root canvas and could cover the chest, so their sorting
    // is off while it is open.
    shop->SetTabSorting(false);
    platform::Ref<BasePopup> chest;
    try {
        auto delay = platform::Tasks::Delay(0.3, token);
        co_await delay;
        // The shop may have gone during the delay. Then no chest is made, and the wait below ends
        // at once on the empty Ref.
        if (self) {
            platform::Ref<PopupService> popups = Kesto::GetService<PopupService>();
            const platform::Template* prefab = nullptr;
            // The loop does not stop at a match, so if several templates carry the name, the last
            // one is used.
            if (popups)
                for (const PanelTemplate& t : popups->PopupPrefabs())
                    if (t.objectTemplate && t.objectTemplate.name == kChestPopupName)
                        prefab = &t.objectTemplate;
            if (prefab)
                chest = popups->CreateFrom(prefab);
            if (BasePopup* c = chest.Get())
                c->Appear();
            else
                platform::Log::Error("[ShopPopup] There is no chest popup to open.");
        }
        platform::Ref<BasePopup> watched = chest;
        // The chest counts as closed when it is destroyed, disappearing or inactive. One that
        // failed to open is null and meets this immediately, so the tabs get their sorting back
        // instead of waiting forever.
        auto closing = platform::Tasks::WaitUntil(
            [watched] {
                BasePopup* c = watched.Get();
                return !c || c->IsDisappearing() || !c->gameObject()->activeInHierarchy();
            },
            token);
        co_await closing;
    } catch (const platform::OperationCanceledException&) {
        // The shop closed: the tabs keep their sorting off until it goes away.
        if (ShopPopup* s = self.Get())
            s->waitingForChest_ = false;
        co_return;
    }
    if (ShopPopup* s = self.Get()) {
        s->waitingForChest_ = false;
        s->SetTabSorting(true);
        // The wait is over by now, so this just retires the source.
        s->StopAsyncOps();
    }
}

void ShopPopup::SetTabSorting(bool on) {
    for (platform::Ref<TabContainer>& ref : tabs)
        if (TabContainer* tab = ref.Get()) {
            if (on)
                tab->EnableSorting();
            else
                tab->DisableSorting();
        }
}

// A cancelled source cannot be used again, so each chest wait gets a new one.
void ShopPopup::StartAsyncOps() {
    if (_chestOpenCloseToken)
        _chestOpenCloseToken->Dispose();
    _chestOpenCloseToken = std::make_unique<platform::CancellationTokenSource>();
}

// Cancels before disposing so that waiting code is told to stop. The pointer stays set afterwards,
// and the IsDisposed check turns repeated calls into no-ops.
void ShopPopup::StopAsyncOps() {
    if (!_chestOpenCloseToken || _chestOpenCloseToken->IsDisposed())
        return;
    if (!_chestOpenCloseToken->IsCancellationRequested())
        _chestOpenCloseToken->Cancel();
    _chestOpenCloseToken->Dispose();
}

// Returns the first live cell with this id, or null; destroyed cells still in the list are
// skipped.
UnlockableButtonHandler* ShopPopup::FindButton(const std::string& id) const {
    for (const platform::Ref<UnlockableButtonHandler>& ref : buttons)
        if (UnlockableButtonHandler* b = ref.Get())
            if (b->Data().Id == id)
                return b;
    return nullptr;
}

// Does not look for duplicates. A cell added twice is listed twice, and RemoveSkinButton drops
// both entries.
void ShopPopup::AddSkinButton(UnlockableButtonHandler* button) {
    buttons.emplace_back(button);
}

void ShopPopup::RemoveSkinButton(UnlockableButtonHandler* button) {
    // Also sweeps out entries whose cell has already been destroyed.
    std::erase_if(buttons, [button](const platform::Ref<UnlockableButtonHandler>& b) {
        return !b || b.Get() == button;
    });
    // Forgets the removed cell, so the next UpdateSelectedButton does not try to unmark it.
    if (selectedButton.Get() == button)
        selectedButton = nullptr;
}

}  // namespace game
