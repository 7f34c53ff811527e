/*
 * Turns a table of marked settings fields into pairs of id and JSON value. GetConfigValues has
 * GetConfigDictionary group the table by id, then reads one field from each group. Both results
 * are built afresh on each call, and the only shared state is the constant table behind
 * MarkedFields.
 */
#include "framework/config/kesto_framework_settings_extensions.h"

#include <algorithm>

namespace framework {

const std::vector<ConfigInfoCacheWrapper>& KestoFrameworkSettingsExtensions::MarkedFields() {
    static const std::vector<ConfigInfoCacheWrapper> marked;
    return marked;
}

KestoFrameworkSettingsExtensions::ConfigDictionary
KestoFrameworkSettingsExtensions::GetConfigDictionary(
    const std::vector<ConfigInfoCacheWrapper>& marked, bool /*force*/) {
    ConfigDictionary dictionary;
    for (const ConfigInfoCacheWrapper& field : marked) {
        const std::string& id = field.KestoConfigAttribute.Id;
        // A linear search over a vector keeps the ids in first-seen order: the marks store,
        // authorize, store give two groups, with two fields under store.
        auto entry = std::find_if(dictionary.begin(), dictionary.end(),
                                  [&id](const auto& e) { return e.first == id; });
        if (entry == dictionary.end())
            dictionary.emplace_back(id, std::vector<ConfigInfoCacheWrapper>{field});
        else
            entry->second.push_back(field);
    }
    return dictionary;
}

KestoFrameworkSettingsExtensions::ConfigValues KestoFrameworkSettingsExtensions::GetConfigValues(
    const KestoFrameworkSettings& settings) {
    return GetConfigValues(settings, MarkedFields());
}

KestoFrameworkSettingsExtensions::ConfigValues KestoFrameworkSettingsExtensions::GetConfigValues(
    const KestoFrameworkSettings& settings, const std::vector<ConfigInfoCacheWrapper>& marked) {
    ConfigValues values;
    for (const auto& [id, fields] : GetConfigDictionary(marked, false)) {
        const ConfigInfoCacheWrapper& first = fields.front();
        // A field without a reader still exports its id, with JSON null as the value.
        nlohmann::json value = first.read ? first.read(settings) : nlohmann::json();
        // dump() also quotes strings, so 12345 held as a string becomes text that includes its
        // quotation marks.
        if (first.KestoConfigAttribute.IsJson)
            value = value.dump();
        values.emplace_back(id, std::move(value));
    }
    return values;
}

}  // namespace framework
