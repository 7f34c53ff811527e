/*
 * Collects up to three secrets and writes those it found over the settings. The file in the data
 * folder is read first, then the environment variables replace what it gave, and the settings are
 * touched only at the end. Problems with the file are logged and do not stop the environment from
 * being used.
 */
#include "framework/config/kesto_framework_secrets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "framework/config/kesto_framework_settings.h"
#include "platform/core/log.h"
#include "platform/json/json.h"
#include "platform/json/json_field.h"

namespace framework {
namespace {

// An empty optional means that no source gave the secret, which is different from a secret given
// as an empty text. Apply() relies on this to leave the settings alone.
struct Found {
    std::optional<std::string> clientSecret;
    std::optional<std::string> analyticsIos;
    std::optional<std::string> analyticsAndroid;
};

// A variable that is set but empty counts as not set, so it cannot blank out a value from the
// file.
std::optional<std::string> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return std::string(value);
}

// A wrong-typed entry is named by its key only.
void ReadText(const nlohmann::json& object, std::string_view key, std::optional<std::string>& out,
              const std::string& path) {
    const nlohmann::json* member = platform::JsonField::Find(object, key);
    if (!member)
        return;
    // Reads into a local first, so out changes only when the entry really is a text. An empty text
    // in the file does count as found and will overwrite the setting.
    std::string text;
    if (platform::JsonField::As(*member, text)) {
        out = std::move(text);
    } else {
        platform::Log::Errorf("Secrets file {}: \"{}\" is {}, expected a string; it is ignored",
                              path, key, platform::JsonField::TypeName(*member));
    }
}

Found FromFile(const std::string& dataPath) {
    Found found;
    // Without a data folder there is no place to look, and a relative path to the working
    // directory must not be tried instead.
    if (dataPath.empty())
        return found;
    std::filesystem::path file = std::filesystem::path(dataPath) / KestoFrameworkSecrets::kFileName;
    std::error_code ec;
    // The file is optional, so its absence is not logged. The error_code overload keeps a failing
    // lookup from throwing.
    if (!std::filesystem::exists(file, ec))
        return found;
    std::string path = file.string();
    auto size = std::filesystem::file_size(file, ec);
    // The size is checked before any content is loaded: 65536 bytes are still accepted, 65537 are
    // not. ec comes first because size has no meaning after a failed query.
    if (ec || size > KestoFrameworkSecrets::kMaxFileBytes) {
        platform::Log::Errorf("Secrets file {} is unreadable or too large; the secrets stay empty",
                              path);
        return found;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The parser's own message may quote the file, so it is not passed on.
    platform::JsonParseResult parsed = platform::Json::Parse(text.str());
    // A file that could not be opened is caught here through the stream state. The parse result is
    // tested before its value is used, and lists or bare values are refused because the lookups
    // below need an object.
    if (!in || !parsed || !parsed.value.is_object()) {
        platform::Log::Errorf("Secrets file {} is not a JSON object; the secrets stay empty", path);
        return found;
    }
    ReadText(parsed.value, "clientSecret", found.clientSecret, path);
    if (const nlohmann::json* keys =
            platform::JsonField::Find(parsed.value, "productAnalyticsSecretKey")) {
        // The two platform keys are read independently, so a wrong type in one does not lose the
        // other. A wrong type here also keeps the clientSecret read above.
        if (keys->is_object()) {
            ReadText(*keys, "iOS", found.analyticsIos, path);
            ReadText(*keys, "android", found.analyticsAndroid, path);
        } else {
            platform::Log::Errorf(
                "Secrets file {}: \"productAnalyticsSecretKey\" is {}, expected an object; it is "
                "ignored",
                path, platform::JsonField::TypeName(*keys));
        }
    }
    return found;
}

}  // namespace

void KestoFrameworkSecrets::Apply(KestoFrameworkSettings& settings, const std::string& dataPath) {
    Found found = FromFile(dataPath);
    // Must run after the file was read, since the later assignment wins: with a secret in both
    // places the variable's value is used.
    if (auto v = FromEnvironment(kClientSecretVariable))
        found.clientSecret = std::move(v);
    if (auto v = FromEnvironment(kAnalyticsSecretIosVariable))
        found.analyticsIos = std::move(v);
    if (auto v = FromEnvironment(kAnalyticsSecretAndroidVariable))
        found.analyticsAndroid = std::move(v);

    if (found.clientSecret) {
        // The asset may have no environment block. One is created only when there is a client
        // secret to store, so its absence otherwise stays visible to the settings' own checks.
        if (!settings.environmentInfo)
            settings.environmentInfo.emplace();
        settings.environmentInfo->clientSecret_ = std::move(*found.clientSecret);
    }
    if (found.analyticsIos)
        settings.ProductAnalyticsKeys.SecretKey.iOS = std::move(*found.analyticsIos);
    if (found.analyticsAndroid)
        settings.ProductAnalyticsKeys.SecretKey.android = std::move(*found.analyticsAndroid);
}

}  // namespace framework
