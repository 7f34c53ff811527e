/*
 * Builds the suffix table in a function-local static, so it is filled once, on the first call, and
 * later calls return the same array.
 */
#include "game/foundation/extensions/extension_helpers.h"

namespace game {

const std::array<std::string, 681>& ExtensionHelpers::CURRENCY_ABBREVATIONS() {
    static const std::array<std::string, 681> table = [] {
        std::array<std::string, 681> t;
        t[0] = "k";
        t[1] = "m";
        t[2] = "b";
        t[3] = "t";
        t[4] = "q";
        // Five single letters and 26 * 26 = 676 pairs fill the 681 entries exactly: "aa" is entry
        // 5, "ba" 31, "zz" 680.
        std::size_t i = 5;
        for (char first = 'a'; first <= 'z'; ++first)
            for (char second = 'a'; second <= 'z'; ++second)
                t[i++] = std::string{first, second};
        return t;
    }();
    return table;
}

}  // namespace game
