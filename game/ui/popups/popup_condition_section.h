// The conditional popups of the KestoSettings asset (its list "PopupConditions"), each
// element keeping its own concrete type and held by reference.
//   Kesto::Settings()->Section<PopupConditionSection>().PopupConditions
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ui/popups/popup_condition_base.h"

namespace game {

struct PopupConditionSection {
    static constexpr const char* kKey = "PopupConditions";

    std::vector<std::shared_ptr<PopupConditionBase>> PopupConditions;

    // A condition of a type the game does not know is left out with a warning; false
    // (error set) when a known one cannot read its settings.
    static bool Read(const nlohmann::json& section, PopupConditionSection& out, std::string& error);
};

}  // namespace game
