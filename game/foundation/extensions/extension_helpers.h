// Shared read-only data of the extension families: the suffixes of short number texts.
#pragma once

#include <array>
#include <string>

namespace game {

class ExtensionHelpers {
  public:
    // Entry i is the suffix of the factor 1000^(i+1): "k", "m", "b", "t", "q", then
    // "aa" .. "zz" (first letter major). Built on first use, never changed.
    static const std::array<std::string, 681>& CURRENCY_ABBREVATIONS();

    ExtensionHelpers() = delete;
};

}  // namespace game
