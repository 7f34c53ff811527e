#include "app/runner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

#include "framework/config/config_installer.h"
#include "framework/startup/application_container_boot.h"
#include "game/foundation/app/application_service.h"
#include "game/foundation/app/application_tracker.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/meta/economy/game_configs.h"
#include "platform/audio/audio_system.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/display.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/folder_lock.h"
#include "sdk/sdk_script.h"

namespace app {
namespace {

std::atomic<bool> gSignalled{false};

// The shared generator's start in a fixed-step run without --seed.
constexpr std::int32_t kFixedStepSeed = 1;

void OnSignal(int) {
    gSignalled = true;
}

}  // namespace

void InstallSignalHandlers() {
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // A launcher may hand the program these signals blocked; a quit asked for before the
    // handlers were in place is then delivered here, to them.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    sigprocmask(SIG_UNBLOCK, &quit, nullptr);
}

int Run(const CommandLine& options) {
    // The data folder and every file the program makes are the user's alone.
    ::umask(077);
    if (!options.logFile.empty() && !platform::Log::SetLogFile(options.logFile)) {
        platform::Log::Error("Cannot open the log file " + options.logFile);
        return 2;
    }
    std::string dataPath = platform::Application::ResolveDataPath(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataPath, ec);
    if (ec) {
        platform::Log::Error("Cannot create the data folder " + dataPath + ": " + ec.message());
        return 2;
    }
    if (!std::filesystem::is_directory(dataPath, ec)) {
        platform::Log::Error("The data folder " + dataPath + " is not a folder");
        return 2;
    }
    // One program at a time per data folder: two would overwrite each other's saves.
    platform::FolderLock::Refusal refusal{};
    std::string lockError;
    std::optional<platform::FolderLock> folderLock =
        platform::FolderLock::Acquire(dataPath, refusal, lockError);
    if (!folderLock) {
        if (refusal == platform::FolderLock::Refusal::Held)
            platform::Log::Error("The data folder " + dataPath +
                                 " is in use by another kesto; quit that one first, or give "
                                 "this one another --data-dir");
        else
            platform::Log::Error("The data folder " + dataPath + " cannot be written (" +
                                 lockError + "); give a writable --data-dir");
        return 2;
    }
    platform::DurableFile::RemoveLeftoverTemps(dataPath);

    const bool fixed = options.fixedFps > 0;
    const float fixedDelta = fixed ? 1.0f / static_cast<float>(options.fixedFps) : 0.0f;
    platform::WorldConfig cfg;
    cfg.dataPath = dataPath;
    // A fixed-step run is reproducible: its monotonic clock (every stopwatch and real-time
    // wait) moves by the step, and the shared generator starts from a known seed.
    std::shared_ptr<platform::ManualClock> steppedClock;
    if (fixed) {
        steppedClock = std::make_shared<platform::ManualClock>();
        cfg.monotonic = steppedClock;
    }
    cfg.seedFromClock = !fixed && !options.seed;
    cfg.randomSeed = options.seed.value_or(kFixedStepSeed);
    platform::World world(cfg);

    // The window when there is a display; headless runs draw off-screen only when a
    // screenshot is wanted.
    std::string displayError;
    std::unique_ptr<platform::Display> display;
    if (!options.headless) {
        display = platform::Display::Create({platform::DisplayMode::Window}, &displayError);
        if (!display)
            platform::Log::Warning("No window could be opened (" + displayError +
                                   "); running without one");
    }
    if (!display) {
        auto mode = options.screenshot.empty() ? platform::DisplayMode::Null
                                               : platform::DisplayMode::Software;
        display = platform::Display::Create({mode}, &displayError);
    }
    if (!display) {
        platform::Log::Error("No display backend could be made: " + displayError);
        return 2;
    }
    display->Attach(world);
    if (!options.headless)
        world.Service<platform::AudioSystem>().OpenDevice();
    auto& input = world.Service<platform::InputSystem>();
    // The taps and the SDK script say themselves why they cannot be read.
    if (!options.tapsFile.empty() && !input.LoadTapScript(options.tapsFile))
        return 2;
    // Before the start-up: the SDK stand-ins read it as they start.
    if (!options.sdkScript.empty() && !sdk::SdkScript::LoadFile(options.sdkScript))
        return 2;

    world.Scenes().SetBuildList(BuildSceneList());
    world.App().absoluteURL = options.deepLink;  // the link the application was opened with
    // The engine's start-up hooks, before the application container and the first scene.
    game::ApplicationTracker::OnSubsystemRegistration();
    game::ApplicationService::RunTimeInitialize();
    game::ApplicationTracker::OnBeforeSceneLoad();
    framework::ApplicationContainerOptions container;
    container.configs = [](framework::ConfigInstaller& configs) {
        configs.Add<game::EndlessLevelConfigs>().Add<game::GameConfigs>();
    };
    framework::BootApplicationContainer(world, std::move(container));
    world.Scenes().LoadScene(0);

    platform::SystemMonotonicClock clock;
    std::int64_t last = clock.NowNanoseconds();
    long frame = 0;
    while (!gSignalled) {
        if (options.frames >= 0 && frame >= options.frames)
            break;
        display->PollEvents(world);
        if (world.App().quitRequested)
            break;
        float delta = fixedDelta;
        std::int64_t now = clock.NowNanoseconds();
        if (!fixed)
            delta = static_cast<float>(now - last) / 1e9f;
        last = now;
        if (steppedClock)
            steppedClock->AdvanceSeconds(fixedDelta);
        world.Step(delta);
        ++frame;
        if (world.App().quitRequested)
            break;
        if (display->mode() == platform::DisplayMode::Window) {
            // Pace the window to the target frame rate (60 by default).
            int fps = world.App().targetFrameRate > 0 ? world.App().targetFrameRate : 60;
            auto budget = std::chrono::nanoseconds(1000000000LL / fps);
            auto spent = std::chrono::nanoseconds(clock.NowNanoseconds() - now);
            if (spent < budget)
                std::this_thread::sleep_for(budget - spent);
        }
    }
    if (gSignalled)
        platform::Log::Info("Quit on signal");
    world.SendApplicationQuit();
    int code = world.App().exitCode;
    if (!options.screenshot.empty() && !display->SaveScreenshot(options.screenshot))
        code = code ? code : 3;
    display->Detach(world);
    platform::Log::SetLogFile("");
    return code;
}

}  // namespace app
