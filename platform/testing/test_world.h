// The test driver: a fresh world per test with manual clocks, fixed-step frames, a
// temporary data folder and the captured log.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform::testing {

class TestWorld {
  public:
    struct Options {
        float fixedDelta = 1.0f / 60.0f;
        std::int32_t seed = 0;
        RuntimePlatform platform = RuntimePlatform::Other;
        std::string dataPath;  // empty: a fresh temporary folder, removed afterwards
    };
    TestWorld();
    explicit TestWorld(Options options);
    ~TestWorld();

    World& world() { return *world_; }
    ManualClock& clock() { return *clock_; }
    const std::string& dataPath() const { return dataPath_; }

    // Runs frames with the fixed delta; the manual clock advances by the same amount.
    void Step(int frames = 1);
    void StepSeconds(double seconds);  // as many fixed frames as cover the time
    void StepWithDelta(float delta, int frames = 1);
    void SetFixedDelta(float d) { fixedDelta_ = d; }
    float fixedDelta() const { return fixedDelta_; }
    void SetUtc(std::int64_t unixMilliseconds) { clock_->SetUtcMilliseconds(unixMilliseconds); }

    // Makes a new world over the same data folder, as an application restart would.
    void Restart();

    bool LogContains(std::string_view text) const { return Log::CapturedContains(text); }
    bool LogContains(std::string_view text, LogLevel level) const {
        return Log::CapturedContains(text, level);
    }
    int LogCount(std::string_view text) const;
    void ClearLog() { Log::ClearCaptured(); }

  private:
    void Make();
    Options options_;
    std::shared_ptr<ManualClock> clock_;
    std::unique_ptr<World> world_;
    std::string dataPath_;
    bool ownsDataPath_ = false;
    float fixedDelta_;
};

// A gtest fixture holding a TestWorld.
class WorldTest : public ::testing::Test {
  protected:
    TestWorld tw;
    World& world() { return tw.world(); }
    void Step(int frames = 1) { tw.Step(frames); }
};

// A fresh empty temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

  private:
    std::string path_;
};

// The whole file as bytes; empty when it can't be read.
std::string ReadFileText(const std::string& path);
// Replaces the file with exactly these bytes.
void WriteFileText(const std::string& path, std::string_view text);

}  // namespace platform::testing
