// Feeds arbitrary bytes to the secrets reader as the "secrets.json" of a data folder. A
// secret that reads is applied as it is, and no secret ever reaches the log.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/config/kesto_framework_secrets.h"
#include "framework/config/kesto_framework_settings.h"
#include "fuzz/fuzz_support.h"
#include "platform/json/json.h"

namespace {

// Only a secret with a byte that no message template, key name or folder holds can be
// looked for in the log without finding the log's own words.
bool IsDistinctive(const std::string& secret) {
    if (secret.size() < 8)
        return false;
    for (char c : secret)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '|' || c == '~' || c == '^' || c == '`')
            return true;
    return false;
}

bool LogMentions(const std::string& secret) {
    for (const platform::LogEntry& entry : platform::Log::Captured())
        if (entry.message.find(secret) != std::string::npos)
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    // The file alone decides: secrets from the environment would stand over it.
    ::unsetenv(framework::KestoFrameworkSecrets::kClientSecretVariable);
    std::string folder = fuzzing::FreshFolder("secrets");
    std::string_view text = fuzzing::AsText(data, size);
    fuzzing::WriteFile(folder + "/" + std::string(framework::KestoFrameworkSecrets::kFileName),
                       text);

    platform::Log::StartCapture();
    platform::Log::ClearCaptured();
    framework::KestoFrameworkSettings settings;
    framework::KestoFrameworkSecrets::Apply(settings, folder);

    platform::JsonParseResult parsed = platform::Json::Parse(text);
    if (parsed && parsed.value.is_object() &&
        size <= framework::KestoFrameworkSecrets::kMaxFileBytes) {
        auto it = parsed.value.find("clientSecret");
        if (it != parsed.value.end() && it->is_string()) {
            const std::string secret = it->get<std::string>();
            fuzzing::Require(settings.ClientSecret() == secret);
            if (IsDistinctive(secret))
                fuzzing::Require(!LogMentions(secret));
        }
    }
    platform::Log::StopCapture();
    return 0;
}
