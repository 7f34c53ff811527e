// A plain key and text value of configuration.
#pragma once

#include <string>

namespace framework {

struct ConfigDetails {
    std::string Key;
    std::string Value;
};

}  // namespace framework
