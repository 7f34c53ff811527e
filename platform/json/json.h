// The one bounded entry point for JSON input: every file, asset, remote answer and HTTP
// reply is parsed here, with size and nesting limits checked before the parser runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

struct JsonLimits {
    std::size_t maxBytes = 8u * 1024u * 1024u;
    // Deep documents overflow the stack in nlohmann's recursive dump, copy and compare,
    // so they are refused before parsing.
    int maxDepth = 64;
};

struct JsonParseResult {
    bool ok = false;
    nlohmann::json value;  // null unless ok
    std::string error;     // why the input was refused, empty when ok

    explicit operator bool() const { return ok; }
};

class Json {
  public:
    // Never throws: a refused input comes back with ok == false and a readable reason.
    static JsonParseResult Parse(std::string_view text, const JsonLimits& limits = {});
    static bool TryParse(std::string_view text, nlohmann::json& out, std::string& error,
                         const JsonLimits& limits = {});

    // Deepest nesting of arrays and objects, skipping brackets inside strings. Stops
    // counting once past stopAbove, so a hostile input costs one pass at most.
    static int NestingDepth(std::string_view text, int stopAbove);

    // Never throws: invalid UTF-8 in strings is replaced rather than failing the dump.
    static std::string Dump(const nlohmann::json& value, int indent = -1);
};

}  // namespace platform
