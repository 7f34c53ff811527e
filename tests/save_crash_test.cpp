// A save writer killed at random moments: whatever the moment, the next start reads the
// contents of the last write that finished or of the one before it, never a broken or
// empty store.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "game/foundation/player/data_service.h"
#include "game/foundation/save/save_service.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/testing/test_world.h"

namespace {

using game::PlayerData;
using game::SaveService;
using game::TimerObject;
using game::TimerObjectDictionary;

constexpr const char* kGeneration = "Generation";
constexpr const char* kTimers = "TimerServiceQor";
constexpr const char* kTimer = "Meta.0.DailyReward";

// Every value of one write carries the same generation, so a store mixing two writes
// shows up as a mismatch.
void Stamp(int generation, PlayerData& player, TimerObjectDictionary& timers) {
    SaveService::Set(kGeneration, generation);
    player.SetEndlessDataTotalScoreCount(generation);
    player.SetSagaDataLevelCount(generation);
    timers[kTimer]->startTime = generation;
}

// The child process: one generation after another, as fast as the disk allows, until
// it is killed. It tells the parent through ready once it is about to write, so the
// kills land among the writes rather than during its start.
[[noreturn]] void WriteForever(const std::string& dataPath, int ready) {
    try {
        platform::Log::StopCapture();
        platform::Log::SetConsoleEnabled(false);
        platform::WorldConfig config;
        config.dataPath = dataPath;
        platform::World world(config);
        int generation = SaveService::Get<int>(kGeneration, 0);
        auto player =
            SaveService::Get<std::shared_ptr<PlayerData>>(game::DataService::PLAYER_DATA_SAVE_KEY);
        auto timers = SaveService::Get<std::shared_ptr<TimerObjectDictionary>>(kTimers);
        if (!player || !timers)
            _exit(2);
        if (::write(ready, "r", 1) != 1)
            _exit(4);
        for (;;) {
            Stamp(++generation, *player, *timers);
            SaveService::Write();
        }
    } catch (...) {
        _exit(3);
    }
}

TEST(SaveCrashTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewContents) {
    platform::testing::TempDir dir;
    platform::testing::TestWorld::Options options;
    options.dataPath = dir.path();
    platform::testing::TestWorld tw(options);

    auto player = PlayerData::Default();
    auto timers = std::make_shared<TimerObjectDictionary>();
    (*timers)[kTimer] = std::make_shared<TimerObject>(kTimer, 0, 86400);
    SaveService::Set(game::DataService::PLAYER_DATA_SAVE_KEY, player);
    SaveService::Set(kTimers, timers);
    Stamp(0, *player, *timers);
    auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveService::Write());
    // Kills spread over about three writes of this disk, so that they hit every step of
    // a write and most come after some progress.
    auto oneWrite = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    int spread =
        static_cast<int>(std::clamp<std::int64_t>(3 * oneWrite.count() + 1000, 2000, 100000));

    std::mt19937 rng(20260101);
    std::uniform_int_distribution<int> delayMicros(0, spread);
    int last = 0;
    int advanced = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0) << "fork failed";
        if (pid == 0) {
            ::close(ready[0]);
            WriteForever(dir.path(), ready[1]);
        }
        ::close(ready[1]);
        char signal = 0;
        (void)!::read(ready[0], &signal, 1);  // also returns when the child dies first
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << status;

        tw.Restart();
        tw.ClearLog();
        SCOPED_TRACE("after kill " + std::to_string(kill));
        int generation = SaveService::Get<int>(kGeneration, -1);
        ASSERT_GE(generation, last) << "an older store than the last one read";
        auto readPlayer =
            SaveService::Get<std::shared_ptr<PlayerData>>(game::DataService::PLAYER_DATA_SAVE_KEY);
        auto readTimers = SaveService::Get<std::shared_ptr<TimerObjectDictionary>>(kTimers);
        ASSERT_TRUE(readPlayer && readTimers) << "an empty store";
        ASSERT_EQ(readPlayer->GetEndlessDataTotalScoreCount(), generation);
        ASSERT_EQ(readPlayer->GetSagaDataLevelCount(), generation);
        ASSERT_EQ(readTimers->at(kTimer)->StartTime(), generation);
        ASSERT_FALSE(tw.LogContains("", platform::LogLevel::Warning))
            << "the file itself must read";
        if (generation > last)
            ++advanced;
        last = generation;
    }
    for (auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
            << entry.path();
    RecordProperty("kills_after_progress", advanced);
    EXPECT_GT(advanced, 20) << "most kills should come after at least one finished write";
}

}  // namespace
