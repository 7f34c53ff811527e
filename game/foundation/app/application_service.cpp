/*
 * Applies application-wide settings through static platform calls; the service keeps no state of
 * its own. RunTimeInitialize is static, so it can run before an instance exists, and Initialize
 * does the rest once there is one.
 */
#include "game/foundation/app/application_service.h"

#include "platform/core/application.h"
#include "platform/core/gc.h"
#include "platform/core/log.h"
#include "platform/core/system_info.h"
#include "platform/storage/resources.h"
#include "platform/tween/tweens.h"

namespace game {
namespace {

constexpr int kTweenCapacity = 250;
constexpr int kSequenceCapacity = 100;
constexpr int kSmallScreenWidth = 600;

}  // namespace

void ApplicationService::RunTimeInitialize() {
    platform::Log::SetFilter(platform::LogLevel::Warning);
}

void ApplicationService::Initialize() {
    SetFrameRate();
    platform::Tweens::Init();
    // Both capacities go in together: 250 tweens and 100 sequences.
    platform::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
    platform::Application::SetSleepTimeout(platform::SleepTimeout::NeverSleep);
}

void ApplicationService::SetFrameRate() {
    // Both conditions must hold: one core at 601 pixels gets 60 frames, and so do two cores at
    // 320.
    bool lowEnd = platform::SystemInfo::processorCount() == 1 &&
                  platform::Application::screenWidth() <= kSmallScreenWidth;
    platform::Application::SetTargetFrameRate(lowEnd ? 30 : 60);
}

bool ApplicationService::HasInternetReachability() {
    return platform::Application::internetReachability() !=
           platform::NetworkReachability::NotReachable;
}

void ApplicationService::CollectGarbage() {
    platform::Resources::UnloadUnusedAssets();
    platform::GC::Collect();
}

}  // namespace game
