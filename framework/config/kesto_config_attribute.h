// The mark of a settings field that the editor exports as a config value: its id, and
// whether the value goes out as its JSON text.
#pragma once

#include <string>

namespace framework {

struct KestoConfigAttribute {
    std::string Id;
    bool IsJson = false;

    KestoConfigAttribute(std::string id, bool isJson) : Id(std::move(id)), IsJson(isJson) {}
};

}  // namespace framework
