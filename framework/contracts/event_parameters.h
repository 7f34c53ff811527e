// Named values sent with an analytics event or handed to an ad request as extras; each
// value goes out as its JSON text.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace framework {

using EventParameters = std::map<std::string, nlohmann::json>;

}  // namespace framework
