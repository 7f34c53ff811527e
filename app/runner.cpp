#include "app/runner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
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
#include "sdk/sdk_script.h"

namespace app {
namespace {

std::atomic<bool> gSignalled{false};

void OnSignal(int) {
    gSignalled = true;
}

}  // namespace

int Run(const CommandLine& options) {
    std::string dataPath = platform::Application::ResolveDataPath(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataPath, ec);
    if (ec) {
        platform::Log::Error("Cannot create the data folder " + dataPath + ": " + ec.message());
        return 2;
    }
    if (!options.logFile.empty() && !platform::Log::SetLogFile(options.logFile)) {
        platform::Log::Error("Cannot open the log file " + options.logFile);
        return 2;
    }

    platform::WorldConfig cfg;
    cfg.dataPath = dataPath;
    cfg.seedFromClock = true;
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
    if (!options.tapsFile.empty() && !input.LoadTapScript(options.tapsFile)) {
        platform::Log::Error("Cannot read the taps file " + options.tapsFile);
        return 2;
    }
    // Before the start-up: the SDK stand-ins read it as they start.
    if (!options.sdkScript.empty() && !sdk::SdkScript::LoadFile(options.sdkScript))
        return 2;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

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

    const bool fixed = options.fixedFps > 0;
    const float fixedDelta = fixed ? 1.0f / static_cast<float>(options.fixedFps) : 0.0f;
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
