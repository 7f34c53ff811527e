// The durable preferences write (temporary file, sync, backup, rename, folder sync) beside
// the bare minimum of a temporary write, sync and rename of the same bytes, and beside
// that bare write plus the folder sync, which on ext4 costs a second journal commit.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/bench_support.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/preferences_store.h"

namespace {

// The bytes of prefs.json as the store writes them for 300 keys of mixed types.
std::string PreferencesBytes(const std::string& folder) {
    platform::Log::SetConsoleEnabled(false);
    platform::WorldConfig config;
    config.dataPath = folder;
    platform::World world(config);
    auto& prefs = world.Service<platform::PreferencesStore>();
    for (int i = 0; i < 300; ++i) {
        std::string key = fmt::format("Kesto.DataService.Key{:03}", i);
        if (i % 3 == 0)
            prefs.SetInt(key, i * 7919);
        else if (i % 3 == 1)
            prefs.SetFloat(key, static_cast<float>(i) / 7.0f);
        else
            prefs.SetString(key, fmt::format("value-{}-{}", i, std::string(i % 17, 'x')));
    }
    prefs.Save();
    std::ifstream in(prefs.FilePath(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void BM_DurablePreferencesWrite(benchmark::State& state) {
    bench::TempFolder folder;
    const std::string bytes = PreferencesBytes(folder.path);
    const std::string path = folder.path + "/prefs.json";
    platform::DurableFile file;
    for (auto _ : state) {
        if (!file.Write(path, bytes))
            state.SkipWithError("durable write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DurablePreferencesWrite)->UseRealTime();

void BareWrite(benchmark::State& state, bool syncFolder) {
    bench::TempFolder folder;
    bench::BareWrite(state, folder.path, "bare.json", PreferencesBytes(folder.path), syncFolder);
}

void BM_BareTempWriteSyncRename(benchmark::State& state) {
    BareWrite(state, false);
}
BENCHMARK(BM_BareTempWriteSyncRename)->UseRealTime();

void BM_BareTempWriteSyncRenameFolderSync(benchmark::State& state) {
    BareWrite(state, true);
}
BENCHMARK(BM_BareTempWriteSyncRenameFolderSync)->UseRealTime();

}  // namespace
