#include "platform/net/http_request.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void HttpRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    for (auto& [n, v] : headers) {
        if (SameName(n, name)) {
            v = std::string(value);
            return;
        }
    }
    headers.emplace_back(std::string(name), std::string(value));
}

const std::string* HttpRequest::FindHeader(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return &v;
    return nullptr;
}

}  // namespace platform
