// A country flag drawn from the atlas: equal colour bands (across or down) with an
// optional emblem of the atlas in the middle.
#pragma once

#include <string>
#include <vector>

#include "platform/render/color32.h"

namespace game {

struct FlagLook {
    std::vector<platform::Color32> bands;
    bool vertical = false;  // bands side by side instead of stacked
    std::string emblem;     // atlas sprite; empty: none
    platform::Color32 emblemColor{255, 255, 255};

    bool IsEmpty() const { return bands.empty(); }
    bool operator==(const FlagLook&) const = default;
};

}  // namespace game
