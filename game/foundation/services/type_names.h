// Readable names of C++ types for log lines: "game::DataService" and "DataService".
#pragma once

#include <string>
#include <typeinfo>

namespace game {

class TypeNames {
  public:
    static std::string Full(const std::type_info& type);
    // Without namespaces and template arguments' qualifiers: the last name segment.
    static std::string Short(const std::type_info& type);

    template <class T>
    static std::string Full() {
        return Full(typeid(T));
    }
    template <class T>
    static std::string Short() {
        return Short(typeid(T));
    }
};

}  // namespace game
