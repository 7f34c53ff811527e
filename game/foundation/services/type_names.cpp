/*
 * Turns type information into readable names by demangling, falling back to the raw name when that
 * fails.
 */
#include "game/foundation/services/type_names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string TypeNames::Full(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence free.
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(type.name());
}

std::string TypeNames::Short(const std::type_info& type) {
    std::string full = Full(type);
    // Template arguments may hold "::" too: cut at the last separator before any '<'.
    std::size_t end = full.find('<');
    // For "game::Box<a::B>" the search starts at '<' and finds the first "::", giving "Box<a::B>".
    std::size_t sep = full.rfind("::", end == std::string::npos ? std::string::npos : end);
    return sep == std::string::npos ? full : full.substr(sep + 2);
}

}  // namespace game
