// The outcome of one HTTP request: how it ended, the status code, the body and headers.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class HttpResult {
    Success,              // an answer with a 2xx status
    ConnectionError,      // no answer: refused, unreachable, timed out
    ProtocolError,        // an answer with a status outside 2xx
    DataProcessingError,  // refused before sending, or an answer that could not be taken
    Canceled,
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long statusCode = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    std::string error;  // why it did not succeed; empty on success
    bool timedOut = false;

    bool IsSuccess() const { return result == HttpResult::Success; }
    const std::string* FindHeader(std::string_view lowerCaseName) const {
        for (const auto& [n, v] : headers)
            if (n == lowerCaseName)
                return &v;
        return nullptr;
    }
};

}  // namespace platform
