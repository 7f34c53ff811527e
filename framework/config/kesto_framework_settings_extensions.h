// Editor-side export of the framework settings' marked fields as config values, by the
// id of their mark. C++ has no reflection, so the marked fields are a table
// (MarkedFields); the shipped settings mark none, so the export is empty.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/config/config_info_cache_wrapper.h"
#include "framework/config/kesto_framework_settings.h"

namespace framework {

class KestoFrameworkSettingsExtensions {
  public:
    // A dictionary from text to any value, in the order of the ids' first marks.
    using ConfigValues = std::vector<std::pair<std::string, nlohmann::json>>;
    using ConfigDictionary =
        std::vector<std::pair<std::string, std::vector<ConfigInfoCacheWrapper>>>;

    // The marked fields of KestoFrameworkSettings in declaration order: none today.
    static const std::vector<ConfigInfoCacheWrapper>& MarkedFields();

    // For each id, the value of its first marked field in settings: the value itself, or
    // its JSON text when the mark says IsJson. A later field under a taken id is ignored.
    static ConfigValues GetConfigValues(const KestoFrameworkSettings& settings);
    // The same over a given table of marked fields.
    static ConfigValues GetConfigValues(const KestoFrameworkSettings& settings,
                                        const std::vector<ConfigInfoCacheWrapper>& marked);

  private:
    // The marked fields grouped by id, ids in the order first seen; force changes nothing.
    static ConfigDictionary GetConfigDictionary(const std::vector<ConfigInfoCacheWrapper>& marked,
                                                bool force);
};

}  // namespace framework
