// The screen a skin grid fills (the shop): it lists every cell the grids make, hears
// their taps and hosts their toasts.
#pragma once

#include "game/meta/unlockables/i_unlockable_cell_host.h"

namespace game {

class UnlockableButtonHandler;

class IItemContainerOwner {
  public:
    virtual ~IItemContainerOwner() = default;
    virtual void AddSkinButton(UnlockableButtonHandler* button) = 0;
    virtual void RemoveSkinButton(UnlockableButtonHandler* button) = 0;
    virtual void OnSkinButtonClicked(UnlockableButtonHandler* button) = 0;
    virtual IUnlockableCellHost* CellHost() = 0;
};

}  // namespace game
