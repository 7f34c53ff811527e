/*
 * Parses JSON behind limits and reports refusals as text instead of exceptions. Parse wraps
 * TryParse, which checks size, emptiness and nesting, in that order, before nlohmann's parser sees
 * the input.
 */
#include "platform/json/json.h"

#include <exception>
#include <new>

#include <fmt/format.h>

namespace platform {

// Counts brackets without validating them or matching their kinds. The text [1,{"a":[2]}] gives 3;
// with stopAbove 1 the scan returns 2 at the brace.
int Json::NestingDepth(std::string_view text, int stopAbove) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character can be a quote
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > stopAbove)
                        return deepest;
                }
                break;
            case ']':
            case '}':
                // Unbalanced closers are the parser's to report; never go negative.
                if (depth > 0)
                    --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}

bool Json::TryParse(std::string_view text, nlohmann::json& out, std::string& error,
                    const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        error = fmt::format("JSON input of {} bytes is larger than the limit of {} bytes",
                            text.size(), limits.maxBytes);
        return false;
    }
    if (text.empty()) {
        error = "JSON input is empty";
        return false;
    }
    // The limit itself is allowed: with maxDepth 64, depth 64 parses and 65 is refused.
    if (NestingDepth(text, limits.maxDepth) > limits.maxDepth) {
        error = fmt::format("JSON input is nested deeper than the limit of {}", limits.maxDepth);
        return false;
    }
    try {
        // Parsed into a local, so out keeps its old value when the parser throws.
        nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end());
        out = std::move(parsed);
        error.clear();
        // The handlers below go from specific to general: the first two types derive from
        // std::exception, so its handler must stay last.
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = fmt::format("JSON input is malformed: {}", e.what());
    } catch (const std::bad_alloc&) {
        error = "JSON input is too large to hold in memory";
    } catch (const std::exception& e) {
        error = fmt::format("JSON input could not be parsed: {}", e.what());
    }
    return false;
}

JsonParseResult Json::Parse(std::string_view text, const JsonLimits& limits) {
    JsonParseResult result;
    result.ok = TryParse(text, result.value, result.error, limits);
    if (!result.ok)
        result.value = nullptr;
    return result;
}

std::string Json::Dump(const nlohmann::json& value, int indent) {
    try {
        return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception&) {
        // A failed dump therefore reads the same as a dumped null value.
        return "null";
    }
}

}  // namespace platform
