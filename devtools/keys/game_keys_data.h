// One row of the key sheet: which SDK it belongs to, what it holds, its platform and value.
#pragma once

#include <string>

#include "platform/core/application.h"

namespace devtools {

struct GameKeysData {
    std::string Type;
    std::string Data;
    platform::RuntimePlatform Platform = platform::RuntimePlatform::IPhonePlayer;
    std::string Value;
    int Line = 0;  // line of the sheet, for messages

    bool operator==(const GameKeysData& other) const {
        return Type == other.Type && Data == other.Data && Platform == other.Platform &&
               Value == other.Value;
    }
};

}  // namespace devtools
