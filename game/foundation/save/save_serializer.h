// The save file's JSON form: the dictionary as one object with its reference number
// ("$id"), type entry ("$type"), key comparer ("comparer") and entries ("$rlength",
// "$rcontent" with "$k" and "$v"); records with their fields in declaration order.
// Type entries are resolved only against the closed table of save types, so a file
// can never make the reader build anything else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/save/save_data.h"
#include "platform/json/json.h"

namespace game {

class SaveSerializer {
  public:
    static std::string Serialize(const SaveData& data);
    // Nothing when the text is not a whole, well-typed save dictionary; error says why.
    static std::optional<SaveData> Deserialize(std::string_view text, std::string& error);

    // Far above any real save file; a bigger or deeper text is damage.
    static platform::JsonLimits Limits() { return {16u * 1024u * 1024u, 32}; }
};

}  // namespace game
