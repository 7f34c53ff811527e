// Builders of HTTP requests with text, byte and JSON bodies, a blocking send, and JSON
// readers of the answer (through the bounded parse). The builders return new, unsent
// requests for platform::HttpClient.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/config/json_record.h"
#include "platform/json/json.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

namespace framework {

class WWWUtils {
  public:
    using Bytes = std::vector<std::uint8_t>;

    static platform::HttpRequest Get(std::string url);
    static platform::HttpRequest Post(std::string url, const Bytes& data);
    static platform::HttpRequest Post(std::string url, std::string data);
    static platform::HttpRequest Put(std::string url, std::string data);
    static platform::HttpRequest Put(std::string url, const Bytes& data);
    static platform::HttpRequest Delete(std::string url, const Bytes& data);
    static platform::HttpRequest Delete(std::string url, std::string data);

    // The JSON text of the object as the body, with "Content-Type: application/json". A
    // record with a field table is written through it; anything else nlohmann converts.
    template <class T>
    static platform::HttpRequest PostJson(std::string url, const T& objectToSerialize) {
        return WithJson(Post(std::move(url), ToJsonText(objectToSerialize)));
    }
    template <class T>
    static platform::HttpRequest PutJson(std::string url, const T& objectToSerialize) {
        return WithJson(Put(std::move(url), ToJsonText(objectToSerialize)));
    }
    template <class T>
    static platform::HttpRequest DeleteJson(std::string url, const T& objectToSerialize) {
        return WithJson(Delete(std::move(url), ToJsonText(objectToSerialize)));
    }

    // Blocks the calling thread until the answer, bounded by the request's time-out.
    static platform::HttpResponse SendSync(const platform::HttpRequest& request);

    // The answer's text as JSON; nothing (with a logged warning) when it is not JSON.
    static std::optional<nlohmann::json> DeserializeJsonResponse(
        const platform::HttpResponse& response);
    // The same read into T; T's default when it is not JSON or does not fit T.
    template <class T>
    static T DeserializeJsonResponse(const platform::HttpResponse& response) {
        std::optional<nlohmann::json> json = DeserializeJsonResponse(response);
        if (!json)
            return T{};
        if constexpr (detail::HasJsonFields<T>) {
            std::string error;
            std::optional<T> record = JsonRecord::FromJson<T>(*json, &error);
            if (record)
                return std::move(*record);
            LogUnfit(error);
            return T{};
        } else {
            try {
                return json->get<T>();
            } catch (const nlohmann::json::exception& e) {
                LogUnfit(e.what());
                return T{};
            }
        }
    }

  private:
    template <class T>
    static std::string ToJsonText(const T& value) {
        if constexpr (detail::HasJsonFields<T>) {
            return JsonRecord::ToText(value);
        } else {
            return platform::Json::Dump(nlohmann::json(value));
        }
    }
    static platform::HttpRequest WithJson(platform::HttpRequest request);
    static void LogUnfit(const std::string& why);
};

}  // namespace framework
