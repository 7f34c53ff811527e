// The gem prices of the basic skins, in shop order.
#pragma once

#include <vector>

#include "framework/config/json_record.h"

namespace game {

struct SkinBasicPriceSettings {
    std::vector<float> prices;

    static const framework::JsonFields<SkinBasicPriceSettings>& Fields();
};

}  // namespace game
