// Feeds arbitrary bytes to the bounded JSON parse, then dumps, copies and compares what
// it accepted: all of that must stay within the stack and never throw.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/json/json.h"
#include "platform/json/json_field.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::JsonLimits limits;
    limits.maxBytes = 1u << 20;
    platform::JsonParseResult parsed = platform::Json::Parse(text, limits);
    if (!parsed)
        return 0;
    nlohmann::json copy = parsed.value;
    (void)platform::Json::Dump(copy, 1);
    // What was accepted must come back the same through a compact dump (which can be
    // longer than the input: "1e5" prints as "100000.0").
    platform::JsonLimits unbounded = limits;
    unbounded.maxBytes = static_cast<std::size_t>(-1);
    platform::JsonParseResult again = platform::Json::Parse(platform::Json::Dump(copy), unbounded);
    if (!again || again.value != parsed.value)
        __builtin_trap();
    if (parsed.value.is_object()) {
        for (auto& [key, value] : parsed.value.items()) {
            int i = 0;
            double d = 0;
            std::string s;
            (void)platform::JsonField::Get(parsed.value, key, i);
            (void)platform::JsonField::Get(parsed.value, key, d);
            (void)platform::JsonField::Get(parsed.value, key, s);
            (void)value;
        }
    }
    return 0;
}
