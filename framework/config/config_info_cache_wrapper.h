// One marked field of the framework settings: what the field is, its mark and how its
// value is read from a settings asset.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/config/kesto_config_attribute.h"

namespace framework {

class KestoFrameworkSettings;

struct ConfigInfoCacheWrapper {
    std::string FieldInfo;  // the field's name
    framework::KestoConfigAttribute KestoConfigAttribute;
    std::function<nlohmann::json(const KestoFrameworkSettings&)> read;
};

}  // namespace framework
