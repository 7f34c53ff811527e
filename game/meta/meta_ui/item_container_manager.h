// The grid of one shop page: a list with a single cell view holding one skin cell per
// skin of the page's category, in catalogue order, unlocked ones on one background and
// locked ones on another. Filling it again replaces the cells it made before.
#pragma once

#include <vector>

#include "game/foundation/player/unlock_type.h"
#include "game/foundation/services/interface_ref.h"
#include "game/meta/meta_ui/i_item_container_owner.h"
#include "game/meta/unlockables/unlockable_button_handler.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/core/template.h"
#include "platform/ui/i_recycling_list_data_source.h"

namespace platform {
class RecyclingList;
class Transform;
}  // namespace platform

namespace game {

class ItemContainer;
class UnlockableService;

class ItemContainerManager final : public platform::Component,
                                   public platform::IRecyclingListDataSource {
  public:
    // --- set by the template ---
    InterfaceRef<IItemContainerOwner> shopPopup;
    platform::Ref<platform::RecyclingList> list;
    platform::Template basicContainer;  // the list's single cell view
    float basicContainerHeight = 700;
    platform::Template cellTemplate;  // one skin cell
    CellBackground buttonBgGems;      // unlocked skins
    CellBackground closeBg;           // locked skins
    UnlockType index = UnlockType::Gems;

    ItemContainer* CreatedContainer() const { return createdContainer.Get(); }
    const std::vector<platform::Ref<UnlockableButtonHandler>>& Cells() const { return cells; }

    // Reloads the list, then scrolls it to the top a frame later.
    void Initialize();
    void Populate();

    int GetNumberOfCells(platform::RecyclingList& list) override;
    float GetCellViewSize(platform::RecyclingList& list, int dataIndex) override;
    platform::RecyclingCell* GetCellView(platform::RecyclingList& list, int dataIndex,
                                         int cellIndex) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Reload();
    void ClearCells();

    platform::Ref<ItemContainer> createdContainer;
    platform::Ref<UnlockableService> service;
    platform::Transform* parent = nullptr;
    std::vector<platform::Ref<UnlockableButtonHandler>> cells;
    std::vector<platform::Connection> clicks;
};

}  // namespace game
