// A save store Write of a full player record with the game's two timers and a dozen
// popup counters (serialising, temporary file, sync, backup, rename, folder sync) beside
// the bare temporary write, sync and rename of the same bytes, and beside that bare
// write plus the folder sync, which on ext4 costs a second journal commit.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/bench_support.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/save/save_serializer.h"
#include "game/foundation/save/save_service.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

// Fills the current world's save store as a player some weeks in would have it.
void FillStore() {
    auto player = game::PlayerData::Default();
    for (int i = 0; i < 40; ++i) {
        player->SetIAPDataWatchAdsCount();
        player->SetMetaDataSpinWheelCount();
        player->SetTileDataIceBreakCount();
        player->SetTileDataDefaultBreakCount();
        player->SetEndlessDataPlayEndlessCount();
    }
    player->SetSagaDataLevelCount(182);
    player->SetEndlessDataTotalScoreCount(1'284'330);
    player->SetSkinDataXSkinCount(game::UnlockType::Gems, 11);
    game::SaveService::Set(game::DataService::PLAYER_DATA_SAVE_KEY, player);

    auto timers = std::make_shared<game::TimerObjectDictionary>();
    for (const char* id : {"Meta.0.DailyReward", "Meta.0.FortuneWheel"})
        (*timers)[id] = std::make_shared<game::TimerObject>(id, 1'767'225'600, 86400);
    game::SaveService::Set("TimerServiceQor", timers);

    for (int i = 0; i < 4; ++i)
        for (const char* count :
             {"TotalTryCountInGame", "TotalRealCountInGame", "TotalDelayCountInGame"})
            game::SaveService::Set(fmt::format("Kesto.Conditions.Condition{}.{}", i, count), i * 3);
}

platform::WorldConfig ConfigFor(const bench::TempFolder& folder) {
    platform::Log::SetConsoleEnabled(false);
    platform::WorldConfig config;
    config.dataPath = folder.path;
    return config;
}

void BM_SaveServiceWrite(benchmark::State& state) {
    bench::TempFolder folder;
    platform::World world(ConfigFor(folder));
    FillStore();
    for (auto _ : state) {
        if (!game::SaveService::Write())
            state.SkipWithError("save write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(
        state.iterations() * std::filesystem::file_size(game::SaveService::SaveFullPath())));
}
BENCHMARK(BM_SaveServiceWrite)->UseRealTime();

std::string ReadAll(const std::string& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        bytes.clear();
    if (fd >= 0)
        ::close(fd);
    return bytes;
}

// The bytes of Save.dat as the store writes them for FillStore's contents.
std::string StoreBytes(const bench::TempFolder& folder) {
    platform::World world(ConfigFor(folder));
    FillStore();
    game::SaveService::Write();
    return ReadAll(game::SaveService::SaveFullPath());
}

void BareWrite(benchmark::State& state, bool syncFolder) {
    bench::TempFolder folder;
    const std::string bytes = StoreBytes(folder);
    if (bytes.empty()) {
        state.SkipWithError("could not read the save bytes");
        return;
    }
    bench::BareWrite(state, folder.path, "bare.dat", bytes, syncFolder);
}

void BM_BareTempWriteSyncRename(benchmark::State& state) {
    BareWrite(state, false);
}
BENCHMARK(BM_BareTempWriteSyncRename)->UseRealTime();

void BM_BareTempWriteSyncRenameFolderSync(benchmark::State& state) {
    BareWrite(state, true);
}
BENCHMARK(BM_BareTempWriteSyncRenameFolderSync)->UseRealTime();

// The part of a Write that is ours alone: turning the store into bytes.
void BM_SaveSerialize(benchmark::State& state) {
    bench::TempFolder folder;
    std::string error;
    auto data = game::SaveSerializer::Deserialize(StoreBytes(folder), error);
    if (!data) {
        state.SkipWithError("could not read the store back");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(game::SaveSerializer::Serialize(*data));
}
BENCHMARK(BM_SaveSerialize);

}  // namespace
