/*
 * Scans the header list in order, so the first match wins and replacing a value leaves its
 * position unchanged.
 */
#include "platform/net/http_request.h"

#include <algorithm>

#include "platform/core/ascii.h"

namespace platform {

void HttpRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    for (auto& [n, v] : headers) {
        if (AsciiEqualsIgnoreCase(n, name)) {
            v = std::string(value);
            return;
        }
    }
    headers.emplace_back(std::string(name), std::string(value));
}

// The pointer leads into headers, so adding a header later may leave it dangling.
const std::string* HttpRequest::FindHeader(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (AsciiEqualsIgnoreCase(n, name))
            return &v;
    return nullptr;
}

}  // namespace platform
