// The definition of one soft currency (gems, keys, tickets): its key, how counters show
// it and how its reward pieces fly. Authored in the KestoSettings asset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/config/json_record.h"

namespace game {

struct CurrencyScriptable {
    std::string key;         // identity of the currency; suffix of its storage key
    std::string icon;        // sprite name shown by counters
    std::string kestoPiece;  // template name of the flying reward piece
    bool willAbbrivate = false;
    bool willFormat = false;
    std::optional<std::string> specialFormat;
    bool willTrackKestoFlow = true;
    double kestoPerPoint = 10;
    std::uint32_t maxKestoAmount = 50;

    static const framework::JsonFields<CurrencyScriptable>& Fields();
};

}  // namespace game
