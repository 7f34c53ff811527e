/*
 * Checks the application service against a simulated platform: a test writes the device facts into
 * Application::State, calls the service and reads back what the platform was told. The log test
 * compares the two outputs of one run, the captured console and a temporary log file. The last
 * test joins the service's platform answers to PlatformDependencyHandler, which switches its
 * object on or off by them.
 */
#include "game/foundation/app/application_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "framework/logging/kesto_log.h"
#include "game/foundation/app/platform_dependency_handler.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/testing/test_world.h"
#include "platform/tween/tween_manager.h"

namespace game {
namespace {

using platform::Application;

class ApplicationServiceTest : public platform::testing::WorldTest {};

TEST_F(ApplicationServiceTest, FrameRateIsThirtyOnlyOnASingleCoreSmallScreen) {
    struct Case {
        int cores, width, fps;
    };
    // The 600 pixel limit is inclusive: one core gives 30 at 600 and 60 at 601, while a second
    // core gives 60 even at 600.
    const Case cases[] = {{1, 600, 30}, {1, 601, 60}, {1, 320, 30}, {2, 600, 60}, {8, 1080, 60}};
    platform::GameObject* go = platform::GameObject::Create("Services");
    ApplicationService* service = go->AddComponent<ApplicationService>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cores << " cores, " << c.width << " px");
        // SetFrameRate reads the device state on each call, so one service can serve all the
        // cases.
        Application::State().processorCount = c.cores;
        Application::State().screenWidth = c.width;
        service->SetFrameRate();
        EXPECT_EQ(Application::targetFrameRate(), c.fps);
    }
}

TEST_F(ApplicationServiceTest, StartSetsFrameRateTweenRoomAndASleeplessScreen) {
    Application::State().processorCount = 4;
    // Shows that the setting starts out different, so the last check can only pass if the service
    // changed it.
    ASSERT_EQ(Application::sleepTimeout(), platform::SleepTimeout::SystemSetting);
    // Adding the component is enough to run Initialize; the test never calls it.
    platform::GameObject::Create("Services")->AddComponent<ApplicationService>();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(platform::TweenManager::Current().TweenCapacity(), 250);
    EXPECT_EQ(platform::TweenManager::Current().SequenceCapacity(), 100);
    EXPECT_EQ(Application::sleepTimeout(), platform::SleepTimeout::NeverSleep);
}

// The console keeps warnings and errors; the log file still gets every line, the
// framework's included.
TEST_F(ApplicationServiceTest, TheLogFilterQuietsInformationOnTheConsoleOnly) {
    platform::testing::TempDir dir;
    ASSERT_TRUE(platform::Log::SetLogFile(dir.File("run.log")));
    // The framework logger has a level of its own. It is forced to DEBUG so that the framework
    // line gets as far as the platform log, where the filter under test decides.
    framework::KestoLog::ForceLogLevelForTests(framework::KestoLogLevel::DEBUG);
    platform::Log::SetConsoleEnabled(true);
    // Capture starts before the first line is logged and ends before the console is switched off,
    // so it spans all four messages.
    testing::internal::CaptureStderr();
    ApplicationService::RunTimeInitialize();
    platform::Log::Info("an information line");
    platform::Log::Warning("a warning line");
    platform::Log::Error("an error line");
    framework::KestoLog::Log("Tag", "a framework line");
    std::string console = testing::internal::GetCapturedStderr();
    platform::Log::SetConsoleEnabled(false);
    // The log settings are global, so they are put back before the checks; the file is read only
    // after logging to it has ended.
    platform::Log::SetLogFile("");
    framework::KestoLog::Reset();

    EXPECT_EQ(platform::Log::Filter(), platform::LogLevel::Warning);
    EXPECT_EQ(console.find("an information line"), std::string::npos);
    EXPECT_EQ(console.find("a framework line"), std::string::npos);
    EXPECT_NE(console.find("a warning line"), std::string::npos);
    EXPECT_NE(console.find("an error line"), std::string::npos);
    std::string file = platform::testing::ReadFileText(dir.File("run.log"));
    for (const char* line : {"an information line", "a warning line", "an error line",
                             "[Kesto/Tag]: a framework line"})
        EXPECT_NE(file.find(line), std::string::npos) << line;
}

TEST_F(ApplicationServiceTest, AnyKindOfReachabilityCountsAsInternet) {
    using platform::NetworkReachability;
    for (auto [reachability, expected] :
         {std::pair{NetworkReachability::NotReachable, false},
          std::pair{NetworkReachability::ReachableViaCarrier, true},
          std::pair{NetworkReachability::ReachableViaLocalArea, true}}) {
        // The method is static and reads the state anew, so no service object is needed here.
        Application::State().reachability = reachability;
        EXPECT_EQ(ApplicationService::HasInternetReachability(), expected)
            << static_cast<int>(reachability);
    }
}

TEST_F(ApplicationServiceTest, ThePlatformSwitchKeepsObjectsTickedForTheAndroidBuildOnly) {
    ASSERT_TRUE(ApplicationService::Android());
    ASSERT_FALSE(ApplicationService::iOS());
    struct Case {
        bool isIOS, isAndroid, active;
    };
    // The four rows cover each combination of the two flags. The object stays active exactly when
    // isAndroid is set, and isIOS makes no difference, since iOS() is false.
    for (const Case& c : {Case{false, true, true}, Case{true, false, false}, Case{true, true, true},
                          Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "iOS " << c.isIOS << ", Android " << c.isAndroid);
        // The flags are set between BeginConstruction and EndConstruction so that the handler has
        // them when it starts.
        world().BeginConstruction();
        platform::GameObject* go = platform::GameObject::Create("Switched");
        auto* handler = go->AddComponent<PlatformDependencyHandler>();
        handler->isIOS = c.isIOS;
        handler->isAndroid = c.isAndroid;
        world().EndConstruction();
        EXPECT_EQ(go->activeSelf(), c.active);
    }
}

}  // namespace
}  // namespace game
