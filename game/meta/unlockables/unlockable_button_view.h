// The template of one shop cell: the rounded background, the skin, the lock badge, the
// gem price pill, the claim badge and the gold selection outline.
#pragma once

#include "platform/core/template.h"

namespace game {

class UnlockableButtonView {
  public:
    static constexpr float kCellSize = 210;

    static platform::Template Template();
};

}  // namespace game
