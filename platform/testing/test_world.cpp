/*
 * Runs a world under test control: a constructor prepares the folder, log capture and clock,
 * Make() builds the world on them, and each step moves the clock and then the world. Restart()
 * replaces the world alone, so files, time and captured log carry over.
 */
#include "platform/testing/test_world.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::testing {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kesto-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs the string's writable buffer.
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken away its own write access, which would block the removal. The
    // error_code forms keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options)
    : options_(std::move(options)), fixedDelta_(options_.fixedDelta) {
    if (options_.dataPath.empty()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kesto-world-XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        dataPath_ = made ? made : tmpl;
        ownsDataPath_ = true;
    } else {
        dataPath_ = options_.dataPath;
    }
    Log::Reset();
    Log::SetConsoleEnabled(false);
    // Started before Make(), so messages from the world's construction are captured too.
    Log::StartCapture();
    clock_ = std::make_shared<ManualClock>();
    Make();
}

void TestWorld::Make() {
    WorldConfig cfg;
    cfg.dataPath = dataPath_;
    cfg.randomSeed = options_.seed;
    // One clock serves as both, so monotonic and wall time advance together.
    cfg.monotonic = clock_;
    cfg.wall = clock_;
    cfg.platform = options_.platform;
    world_ = std::make_unique<World>(cfg);
}

TestWorld::~TestWorld() {
    // The world goes before the folder it uses is deleted.
    world_.reset();
    Log::Reset();
    if (ownsDataPath_) {
        std::error_code ec;
        std::filesystem::permissions(dataPath_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dataPath_, ec);
    }
}

void TestWorld::Step(int frames) {
    StepWithDelta(fixedDelta_, frames);
}

void TestWorld::StepWithDelta(float delta, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Advanced first, so the frame already sees its new time.
        clock_->AdvanceSeconds(delta);
        world_->Step(delta);
    }
}

void TestWorld::StepSeconds(double seconds) {
    // Rounds up: at 60 frames a second 0.51 s is 30.6 frames and runs 31. Zero or less still runs
    // one.
    int frames = static_cast<int>(seconds / fixedDelta_ + 0.999);
    Step(frames < 1 ? 1 : frames);
}

void TestWorld::Restart() {
    world_->SendApplicationQuit();
    // The old world is gone before Make() opens the same folder again.
    world_.reset();
    Make();
}

// Counts entries, not occurrences: a text found twice in one message adds 1.
int TestWorld::LogCount(std::string_view text) const {
    int n = 0;
    for (auto& e : Log::Captured())
        if (e.message.find(text) != std::string::npos)
            ++n;
    return n;
}

std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFileText(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace platform::testing
