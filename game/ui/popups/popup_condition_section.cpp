/*
 * Turns the elements of the settings list into condition objects. The type name of an element
 * picks the factory, ReadSettings fills the new object, and the result is appended to the output
 * in list order.
 */
#include "game/ui/popups/popup_condition_section.h"

#include <fmt/format.h>

#include "game/foundation/config/settings_section.h"
#include "platform/core/log.h"

namespace game {

bool PopupConditionSection::Read(const nlohmann::json& section, PopupConditionSection& out,
                                 std::string& error) {
    return SettingsSection::ForEachElement(
        section, kKey, error, [&](const nlohmann::json& e, const std::string& at) {
            std::string type = SettingsSection::TypeOf(e);
            std::shared_ptr<PopupConditionBase> condition = PopupConditionBase::Create(type);
            if (!condition) {
                platform::Log::Warningf(
                    "KestoSettings: {} has the unknown popup condition type \"{}\"; left out", at,
                    type);
                // True goes on to the next element, so an unknown type costs only its own entry.
                return true;
            }
            std::string why;
            if (!condition->ReadSettings(e, why)) {
                // The message is prefixed with the element's place in the list. Conditions
                // appended before the failing one stay in out.
                error = fmt::format("{}: {}", at, why);
                return false;
            }
            out.PopupConditions.push_back(std::move(condition));
            return true;
        });
}

}  // namespace game
