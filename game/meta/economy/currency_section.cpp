/*
 * Reads the currency list element by element into shared definitions, keeping the order of the
 * asset.
 */
#include "game/meta/economy/currency_section.h"

#include "game/foundation/config/settings_section.h"

namespace game {

bool CurrencySection::Read(const nlohmann::json& section, CurrencySection& out,
                           std::string& error) {
    return SettingsSection::ForEachElement(
        section, kKey, error, [&](const nlohmann::json& e, const std::string& at) {
            auto currency = std::make_shared<CurrencyScriptable>();
            if (!CurrencyScriptable::Fields().ReadMembers(e, *currency, at, error))
                return false;
            // Added only after a complete read, so a definition that fails partway never takes up
            // a wallet index.
            out.currencyScriptables.push_back(std::move(currency));
            return true;
        });
}

}  // namespace game
