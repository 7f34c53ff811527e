// The currencies of the KestoSettings asset (its list "currencyScriptables"): one
// definition per wallet, the position in the list being the wallet index.
//   Kesto::Settings()->Section<CurrencySection>().currencyScriptables
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/meta/economy/currency_scriptable.h"

namespace game {

struct CurrencySection {
    static constexpr const char* kKey = "currencyScriptables";

    std::vector<std::shared_ptr<CurrencyScriptable>> currencyScriptables;

    // False (error set) on an element that is not a currency definition.
    static bool Read(const nlohmann::json& section, CurrencySection& out, std::string& error);
};

}  // namespace game
