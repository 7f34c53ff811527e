// The colours the currency icons are drawn in (the atlas icons are white shapes):
// cyan gems, golden keys, coral tickets.
#pragma once

#include <string_view>

#include "platform/render/color32.h"

namespace game {

struct CurrencyPalette {
    static constexpr platform::Color32 Gem{86, 214, 255, 255};
    static constexpr platform::Color32 Key{255, 200, 64, 255};
    static constexpr platform::Color32 Ticket{255, 126, 96, 255};
    static constexpr platform::Color32 Other{255, 255, 255, 255};

    static constexpr platform::Color32 ForIcon(std::string_view icon) {
        return icon == "gem" ? Gem : icon == "key" ? Key : icon == "ticket" ? Ticket : Other;
    }
};

}  // namespace game
