// One HTTP request as built by the caller: method, URL, headers, body and limits. Plain
// data; HttpClient sends it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // bytes, sent as they are
    bool hasBody = false;
    // Real seconds for the whole exchange; 0 or less means the default.
    double timeoutSeconds = kDefaultTimeoutSeconds;
    std::size_t maxResponseBytes = kDefaultMaxResponseBytes;

    static constexpr double kDefaultTimeoutSeconds = 30;
    static constexpr std::size_t kDefaultMaxResponseBytes = 16u * 1024u * 1024u;

    // Replaces a header of the same name (names compare without letter case).
    void SetRequestHeader(std::string_view name, std::string_view value);
    // The value of the header, or nothing.
    const std::string* FindHeader(std::string_view name) const;
    void SetBody(std::string bytes) {
        body = std::move(bytes);
        hasBody = true;
    }
};

}  // namespace platform
