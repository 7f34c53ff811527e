/*
 * Fills a shop page by answering a recycling list's questions. A reload makes the list ask for its
 * single cell, and GetCellView() takes that view as the parent for the skin cells and calls
 * Populate() to build them. Each skin cell is announced to the owning screen, which also receives
 * its clicks. Populate() can be called directly too, but it creates nothing until the list has
 * asked for its cell once.
 */
#include "game/meta/meta_ui/item_container_manager.h"

#include "game/foundation/services/kesto.h"
#include "game/meta/meta_ui/item_container.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/tween/tweens.h"
#include "platform/ui/recycling_list.h"

namespace game {

void ItemContainerManager::Awake() {
    Reload();
}

void ItemContainerManager::OnDestroy() {
    clicks.clear();
}

void ItemContainerManager::Reload() {
    platform::RecyclingList* l = list.Get();
    if (!l)
        return;
    l->SetDataSource(this);
    // An inactive list is given its data source but not reloaded, so its cells wait for a later
    // reload.
    if (l->isActiveAndEnabled())
        l->ReloadData();
}

void ItemContainerManager::Initialize() {
    Reload();
    // The scroll runs after this call has returned, when the manager or its list may be gone; both
    // are therefore resolved again inside the callback.
    platform::Ref<ItemContainerManager> self(this);
    platform::Tweens::DelayedCall(*this, 0, [self] {
        if (ItemContainerManager* m = self.Get())
            if (platform::RecyclingList* l = m->list.Get())
                l->SetScrollPosition(0);
    });
}

int ItemContainerManager::GetNumberOfCells(platform::RecyclingList&) {
    return 1;
}

float ItemContainerManager::GetCellViewSize(platform::RecyclingList&, int) {
    return basicContainerHeight;
}

platform::RecyclingCell* ItemContainerManager::GetCellView(platform::RecyclingList& l, int, int) {
    auto* container = dynamic_cast<ItemContainer*>(l.GetCellView(basicContainer));
    createdContainer = container;
    // If the view isn't an ItemContainer, the parent becomes null and Populate() only clears the
    // old cells.
    parent = container ? container->transform() : nullptr;
    Populate();
    return container;
}

// The list asks for its cell again at every reload, and may hand back the same view: the
// cells of the last fill go first, with their subscriptions.
void ItemContainerManager::ClearCells() {
    clicks.clear();
    IItemContainerOwner* owner = shopPopup.Get();
    for (platform::Ref<UnlockableButtonHandler>& cell : cells) {
        UnlockableButtonHandler* c = cell.Get();
        if (!c)
            continue;
        // The owner drops its pointer while the cell still exists, so its list isn't left with
        // destroyed buttons.
        if (owner)
            owner->RemoveSkinButton(c);
        // Hidden first, so the old cell can't show beside its replacement while destruction is
        // pending.
        c->gameObject()->SetActive(false);
        platform::Destroy(c->gameObject());
    }
    cells.clear();
}

void ItemContainerManager::Populate() {
    ClearCells();
    // Looked up on first use; if the service isn't there yet, the next fill tries again.
    if (!service)
        service = Kesto::GetService<UnlockableService>();
    if (!service || !parent || !cellTemplate)
        return;
    IItemContainerOwner* owner = shopPopup.Get();
    for (const UnlockableData& skin : service->Unlockables()) {
        if (skin.UnlockType != index)
            continue;
        auto* cell = platform::Instantiate<UnlockableButtonHandler>(cellTemplate, parent);
        if (!cell)
            continue;
        cells.emplace_back(cell);
        // Without an owner the cells are still built and filled, but they have no host and nobody
        // lists them.
        if (owner) {
            cell->SetHost(owner->CellHost());
            owner->AddSkinButton(cell);
        }
        cell->AssignData(skin, skin.IsUnlocked ? buttonBgGems : closeBg);
        platform::Ref<ItemContainerManager> self(this);
        // The owner is looked up at the click, not captured. The connection is kept in clicks so
        // that ClearCells() and OnDestroy() can drop it.
        clicks.push_back(cell->OnClick().Connect([self](UnlockableButtonHandler* clicked) {
            if (ItemContainerManager* m = self.Get())
                if (IItemContainerOwner* o = m->shopPopup.Get())
                    o->OnSkinButtonClicked(clicked);
        }));
    }
}

}  // namespace game
