#include "sdk/sdk_script.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>

#include "platform/core/ascii.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/core/world_service.h"
#include "platform/json/json.h"

namespace sdk {
namespace {

// A script is a small hand-written file.
constexpr std::size_t kMaxScriptBytes = 256u * 1024u;

// Every section and key a stand-in reads; anything else is a typo or a stale script,
// which would otherwise pass for a healthy backend without a word.
struct KnownSection {
    std::string_view name;
    std::span<const std::string_view> keys;
};
constexpr std::string_view kVantixKeys[] = {"initDelaySeconds"};
constexpr KnownSection kKnownSections[] = {
    {"vantix", kVantixKeys},
};

const KnownSection* FindKnown(std::string_view name) {
    for (const KnownSection& k : kKnownSections)
        if (k.name == name)
            return &k;
    return nullptr;
}

// Needs an object, since it iterates by key. It just logs and leaves the script as it is, so
// Section still hands out a section with unknown keys in it.
void WarnUnknownKeys(const nlohmann::json& script, std::string_view origin) {
    for (auto it = script.begin(); it != script.end(); ++it) {
        // The printable form is for the log; the lookup below uses the raw key, so escaping cannot
        // make a key match a known name.
        const std::string name = platform::AsciiPrintable(it.key());
        const KnownSection* known = FindKnown(it.key());
        if (!known) {
            platform::Log::Warningf(
                "The SDK script {} has an unknown section \"{}\"; it is ignored", origin, name);
            continue;
        }
        if (!it->is_object()) {
            platform::Log::Warningf(
                "The SDK script {}: section \"{}\" is not an object; it is ignored", origin, name);
            continue;
        }
        for (auto key = it->begin(); key != it->end(); ++key)
            if (std::find(known->keys.begin(), known->keys.end(), key.key()) == known->keys.end())
                platform::Log::Warningf(
                    "The SDK script {} has an unknown key \"{}.{}\"; it is ignored", origin, name,
                    platform::AsciiPrintable(key.key()));
    }
}

struct ScriptState final : platform::WorldService {
    nlohmann::json script = nlohmann::json::object();
};

// One shared object that lives as long as the program, so Section can return a reference to it.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

}  // namespace

bool SdkScript::LoadFile(const std::string& path) {
    std::error_code ec;
    // On some platforms a folder opens like a file and fails only on reading, so it is caught
    // first. If the check itself fails it yields false, and a missing path is then reported by the
    // open below.
    if (std::filesystem::is_directory(path, ec)) {
        platform::Log::Errorf("The SDK script {} is a folder, not a file", path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::Log::Errorf("Cannot read the SDK script {}", path);
        return false;
    }
    std::string text;
    // One byte more than the limit is asked for, 262145 in all, so an oversized file still exceeds
    // the parser's limit instead of being cut to a length that passes.
    text.resize(kMaxScriptBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early, which is normal; the text shrinks to the
    // bytes that arrived, 40 for a 40-byte file.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return LoadText(text, path);
}

bool SdkScript::LoadText(std::string_view text, std::string_view origin) {
    platform::World* world = platform::World::TryCurrent();
    if (!world) {
        platform::Log::Errorf("The SDK script {} needs a running world", origin);
        return false;
    }
    platform::JsonLimits limits;
    limits.maxBytes = kMaxScriptBytes;
    platform::JsonParseResult parsed = platform::Json::Parse(text, limits);
    if (!parsed) {
        platform::Log::Errorf("The SDK script {} is not valid: {}", origin, parsed.error);
        return false;
    }
    if (!parsed.value.is_object()) {
        platform::Log::Errorf("The SDK script {} must be one JSON object of sections", origin);
        return false;
    }
    WarnUnknownKeys(parsed.value, origin);
    // The stored script is replaced here, after every check has passed, which is why a refused
    // text leaves the previous one in force.
    world->Service<ScriptState>().script = std::move(parsed.value);
    return true;
}

// The reference may point into the stored script, so do not hold it across a LoadText, a Reset or
// the end of the world.
const nlohmann::json& SdkScript::Section(std::string_view name) {
    platform::World* world = platform::World::TryCurrent();
    const ScriptState* state = world ? world->FindService<ScriptState>() : nullptr;
    if (!state)
        return EmptyObject();
    auto it = state->script.find(name);
    if (it == state->script.end() || !it->is_object())
        return EmptyObject();
    return *it;
}

double SdkScript::Seconds(std::string_view section, std::string_view key) {
    const nlohmann::json& s = Section(section);
    auto it = s.find(key);
    if (it == s.end())
        return 0;
    // The type is tested first because get<double> throws on a string or null. Zero passes; -2,
    // "3" and null are warned about and read as 0.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) {
        platform::Log::Warningf("The SDK script's {}.{} is not a number of seconds; it is ignored",
                                section, key);
        return 0;
    }
    const double seconds = it->get<double>();
    // The bound itself is accepted: 3600 is returned silently, 7200 becomes 3600 with a warning.
    if (seconds > kMaxSeconds) {
        platform::Log::Warningf("The SDK script's {}.{} of {} s is longer than {} s; {} s is used",
                                section, key, seconds, kMaxSeconds, kMaxSeconds);
        return kMaxSeconds;
    }
    return seconds;
}

void SdkScript::Reset() {
    platform::World* world = platform::World::TryCurrent();
    if (!world)
        return;
    if (ScriptState* state = world->FindService<ScriptState>())
        state->script = nlohmann::json::object();
}

}  // namespace sdk
