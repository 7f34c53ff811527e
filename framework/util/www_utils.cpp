/*
 * Builds requests in layers and turns answers into JSON. Each verb with a body goes through one
 * helper that fills in method and URL and then sets the body, with byte input first turned into a
 * string. The JSON builders in the header add the content type on top, and their typed reader
 * starts from the untyped one here. No state is kept between calls.
 */
#include "framework/util/www_utils.h"

#include "framework/logging/kesto_log.h"
#include "platform/net/http_client.h"

namespace framework {
namespace {

constexpr std::string_view kTag = "WWWUtils";

platform::HttpRequest Make(std::string method, std::string url) {
    platform::HttpRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    return request;
}

// SetBody is called even when the text is empty; Get alone skips this step.
platform::HttpRequest WithBody(std::string method, std::string url, std::string body) {
    platform::HttpRequest request = Make(std::move(method), std::move(url));
    request.SetBody(std::move(body));
    return request;
}

// Copies by range, not as a C string, so zero bytes inside the data survive.
std::string FromBytes(const WWWUtils::Bytes& data) {
    return std::string(data.begin(), data.end());
}

}  // namespace

platform::HttpRequest WWWUtils::Get(std::string url) {
    return Make("GET", std::move(url));
}

platform::HttpRequest WWWUtils::Post(std::string url, const Bytes& data) {
    return WithBody("POST", std::move(url), FromBytes(data));
}

platform::HttpRequest WWWUtils::Post(std::string url, std::string data) {
    return WithBody("POST", std::move(url), std::move(data));
}

platform::HttpRequest WWWUtils::Put(std::string url, std::string data) {
    return WithBody("PUT", std::move(url), std::move(data));
}

platform::HttpRequest WWWUtils::Put(std::string url, const Bytes& data) {
    return WithBody("PUT", std::move(url), FromBytes(data));
}

platform::HttpRequest WWWUtils::Delete(std::string url, const Bytes& data) {
    return WithBody("DELETE", std::move(url), FromBytes(data));
}

platform::HttpRequest WWWUtils::Delete(std::string url, std::string data) {
    return WithBody("DELETE", std::move(url), std::move(data));
}

platform::HttpRequest WWWUtils::WithJson(platform::HttpRequest request) {
    request.SetRequestHeader("Content-Type", "application/json");
    return request;
}

platform::HttpResponse WWWUtils::SendSync(const platform::HttpRequest& request) {
    return platform::HttpClient::SendBlocking(request);
}

// Only the body decides the outcome; the transfer result is not consulted, so a caller that cares
// about it checks the response itself.
std::optional<nlohmann::json> WWWUtils::DeserializeJsonResponse(
    const platform::HttpResponse& response) {
    platform::JsonParseResult parsed = platform::Json::Parse(response.body);
    if (!parsed) {
        KestoLog::LogW(kTag, "The response is not JSON: " + parsed.error);
        return std::nullopt;
    }
    // A member of a local is not moved implicitly on return; without the move the whole JSON tree
    // would be copied.
    return std::move(parsed.value);
}

// Kept out of the header's template so that the header needs no logging include.
void WWWUtils::LogUnfit(const std::string& why) {
    KestoLog::LogW(kTag, "The response does not fit the expected type: " + why);
}

}  // namespace framework
