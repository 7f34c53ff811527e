/*
 * Binds the JSON names of a currency definition to its members and supplies the codec for its
 * unsigned count. The codec comes first because a template specialization must be declared before
 * any use that would instantiate it.
 */
#include "game/meta/economy/currency_scriptable.h"

#include <limits>

namespace framework {

// Unsigned counts travel as non-negative JSON integers.
template <>
struct JsonCodec<std::uint32_t> {
    static bool Read(const nlohmann::json& value, std::uint32_t& out, std::string_view path,
                     std::string& error) {
        std::int64_t n = 0;
        // Going through a signed 64-bit value keeps bad input visible instead of wrapping: -1 and
        // 4294967296 are refused, 4294967295 is accepted. On failure out keeps its old value.
        if (!platform::JsonField::As(value, n) || n < 0 ||
            n > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) {
            error = detail::WrongType(path, value, "a non-negative 32-bit integer");
            return false;
        }
        out = static_cast<std::uint32_t>(n);
        return true;
    }
    static nlohmann::json Write(std::uint32_t value) { return nlohmann::json(value); }
};

}  // namespace framework

namespace game {

// The table is built on the first call and shared afterwards. Its strings must match the asset's
// names exactly.
const framework::JsonFields<CurrencyScriptable>& CurrencyScriptable::Fields() {
    static const framework::JsonFields<CurrencyScriptable> fields{
        {"key", &CurrencyScriptable::key},
        {"icon", &CurrencyScriptable::icon},
        {"kestoPiece", &CurrencyScriptable::kestoPiece},
        {"willAbbrivate", &CurrencyScriptable::willAbbrivate},
        {"willFormat", &CurrencyScriptable::willFormat},
        {"specialFormat", &CurrencyScriptable::specialFormat},
        {"willTrackKestoFlow", &CurrencyScriptable::willTrackKestoFlow},
        {"kestoPerPoint", &CurrencyScriptable::kestoPerPoint},
        {"maxKestoAmount", &CurrencyScriptable::maxKestoAmount},
    };
    return fields;
}

}  // namespace game
