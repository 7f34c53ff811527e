// Feeds arbitrary bytes to the preferences store as the "prefs.json" of a data folder. A
// value the store reads must be the one it writes back and reads at the next start.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/core/world.h"
#include "platform/storage/preferences_store.h"

namespace {

constexpr const char* kKeys[] = {"SessionCount", "fuzz", "", "volume", "name"};

struct Read {
    int i;
    float f;
    std::string s;
    bool has;
};

Read ReadKey(platform::PreferencesStore& prefs, const char* key) {
    return {prefs.GetInt(key, -3), prefs.GetFloat(key, -3.5f), prefs.GetString(key, "none"),
            prefs.HasKey(key)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    std::string folder = fuzzing::FreshFolder("preferences");
    fuzzing::WriteFile(folder + "/" + platform::PreferencesStore::kFileName,
                       fuzzing::AsText(data, size));

    Read before[std::size(kKeys)];
    {
        platform::WorldConfig config;
        config.dataPath = folder;
        platform::World world(std::move(config));
        auto& prefs = world.Service<platform::PreferencesStore>();
        for (std::size_t k = 0; k < std::size(kKeys); ++k)
            before[k] = ReadKey(prefs, kKeys[k]);
        prefs.SetInt("written", 1);
        if (!prefs.Save())
            return 0;
    }
    platform::WorldConfig config;
    config.dataPath = folder;
    platform::World world(std::move(config));
    auto& prefs = world.Service<platform::PreferencesStore>();
    fuzzing::Require(prefs.GetInt("written") == 1);
    for (std::size_t k = 0; k < std::size(kKeys); ++k) {
        Read after = ReadKey(prefs, kKeys[k]);
        fuzzing::Require(after.has == before[k].has && after.i == before[k].i &&
                         after.s == before[k].s);
        // NaN never equals itself; every other float must come back bit for bit.
        fuzzing::Require(after.f == before[k].f ||
                         (after.f != after.f && before[k].f != before[k].f));
    }
    return 0;
}
