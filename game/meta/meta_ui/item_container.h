// The single cell view of a shop page's list: the grid the page's skin cells are laid
// out in.
#pragma once

#include "platform/ui/recycling_cell.h"

namespace game {

class ItemContainer final : public platform::RecyclingCell {};

}  // namespace game
