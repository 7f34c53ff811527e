/*
 * Reads the average of the FPSCounter on the same object and moves the engine's quality level by
 * single steps. Initialize applies the stored level and starts a routine that waits out the first
 * frames and may raise the level once. Only after that routine has set isQualitySetAtStart does
 * Update begin to lower it. Each step goes to the engine first and is then stored, and the two
 * flags live per world, so a new service object in the same world finds them as they were.
 */
#include "game/foundation/app/optimization_service.h"

#include <fmt/format.h>

#include "framework/config/kesto_standard_setup_configs.h"
#include "game/foundation/services/world_static.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/render_settings.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

// Static for the game (they outlive scene reloads), held per world so that every
// launch starts afresh.
struct OptimizationStatics {
    // Set by the first fall in Update; from then on RaiseQualityAtStart refuses to go up.
    bool qualityIncreaseIsLocked = false;
    // Set once the start routine has made its decision, whether or not the level rose.
    bool isQualitySetAtStart = false;
};

OptimizationStatics& Statics() {
    return WorldStatic<OptimizationStatics>::Get();
}

platform::RenderSettings& Quality() {
    return platform::World::Current().Service<platform::RenderSettings>();
}

int FrameCount() {
    return static_cast<int>(platform::Time::frameCount());
}

}  // namespace

framework::KestoStandardSetupConfigData OptimizationService::Config() const {
    // The record's own look-up, which this method's name hides.
    auto record = BaseServiceCommon::Config<framework::KestoStandardSetupConfigs>();
    return record ? record->data : framework::KestoStandardSetupConfigData{};
}

std::string OptimizationService::QualityKey() const {
    return SaveKeyPrefix() + ".CurrentQualityLevel";
}

int OptimizationService::CurrentQualityLevel() const {
    // The stored value wins over the engine's, so the CanDecrease and CanIncrease checks judge by
    // what was saved.
    return platform::Preferences::GetInt(QualityKey(), Quality().GetQualityLevel());
}

void OptimizationService::SetCurrentQualityLevel(int level) {
    platform::Preferences::SetInt(QualityKey(), level);
}

bool OptimizationService::CanDecreaseQuality() const {
    return CurrentQualityLevel() > 0;
}

bool OptimizationService::CanIncreaseQuality() const {
    // Levels run from 0 to count - 1, so with three levels, level 2 is the top.
    return CurrentQualityLevel() < Quality().qualityLevelCount() - 1;
}

bool OptimizationService::ShouldIgnoreOptimization() const {
    // The limit is inclusive: with 250 frames to ignore, frame 250 still waits and frame 251 is
    // the first to act.
    return FrameCount() <= Config().lowFPSFramesToIgnoreAtStart;
}

bool OptimizationService::CanUpdateQuality() const {
    // A new object starts with frameWhenQualityUpdated at 0, so the first interval runs from frame
    // 0. With an interval of 300, a change at frame 251 allows the next at 551.
    return FrameCount() - frameWhenQualityUpdated >= Config().qualityUpdateInterval;
}

void OptimizationService::Initialize() {
    fpsCounter = gameObject()->GetComponent<FPSCounter>();
    // Returning here also means that this object starts no routine and leaves the stored level
    // alone.
    if (!Config().isOptimizationEnabled) {
        if (fpsCounter)
            fpsCounter->SetEnabled(false);
        return;
    }
    int stored = CurrentQualityLevel();
    int count = Quality().qualityLevelCount();
    if (stored < 0 || stored >= count) {
        // A stored value outside the range moves to the nearer end: with three levels, 7 becomes 2
        // and -3 becomes 0. It is saved as well, so the next launch finds a valid level.
        int kept = stored < 0 ? 0 : count - 1;
        platform::Log::Warning(fmt::format(
            "Stored quality level {} is not one of the {} levels; using {}", stored, count, kept));
        SetCurrentQualityLevel(kept);
        stored = kept;
    }
    Quality().SetQualityLevel(stored);
    platform::Log::Info("Quality Level set at start...");
    LogCurrentLevel();
    platform::Log::Info(fmt::format("Frames Since Start: {}", FrameCount()));
    IncreaseQualityAtStartIfPossible();
}

void OptimizationService::IncreaseQualityAtStartIfPossible() {
    platform::Routines::Start(this, StartRoutine(platform::Ref<OptimizationService>(this)));
}

// Without a counter the first loop never ends, so isQualitySetAtStart is not set by this routine.
platform::Routine OptimizationService::StartRoutine(platform::Ref<OptimizationService> self) {
    // The routine ends with its host, so self is live at every check.
    while (!self->fpsCounter)
        co_await platform::Tasks::NextFrame();
    while (self->ShouldIgnoreOptimization())
        co_await platform::Tasks::NextFrame();
    self->RaiseQualityAtStart();
}

void OptimizationService::RaiseQualityAtStart() {
    // The average must be strictly above the threshold: at 45, an average of 46 raises the level
    // and 45 does not.
    if (fpsCounter && fpsCounter->AverageFPS() > Config().lowFPSThreshold && CanIncreaseQuality() &&
        !Statics().qualityIncreaseIsLocked) {
        IncreaseQualityLevel();
        // Restarts the interval, so a fall cannot follow straight after the rise.
        frameWhenQualityUpdated = FrameCount();
    }
    Statics().isQualitySetAtStart = true;
}

void OptimizationService::Update() {
    framework::KestoStandardSetupConfigData config = Config();
    if (!config.isOptimizationEnabled)
        return;
    if (!fpsCounter || !Statics().isQualitySetAtStart)
        return;
    if (ShouldIgnoreOptimization())
        return;
    if (!CanUpdateQuality())
        return;
    // An average equal to the threshold counts as low. Level 0 has nothing below it, so the method
    // stops there.
    if (fpsCounter->AverageFPS() > config.lowFPSThreshold || CurrentQualityLevel() < 1)
        return;
    DecreaseQualityLevel();
    frameWhenQualityUpdated = FrameCount();
    Statics().qualityIncreaseIsLocked = true;
}

void OptimizationService::IncreaseQualityLevel() {
    Quality().IncreaseLevel(true);
    // The level is read back from the engine, so what is stored is the level it really has after
    // the step.
    SetCurrentQualityLevel(Quality().GetQualityLevel());
    platform::Log::Info("Quality Level increased...");
    LogCurrentLevel();
}

void OptimizationService::DecreaseQualityLevel() {
    Quality().DecreaseLevel(true);
    SetCurrentQualityLevel(Quality().GetQualityLevel());
    platform::Log::Info("Quality Level decreased...");
    LogCurrentLevel();
}

void OptimizationService::EnableMSAA() {
    SetMSAA(4);
}
void OptimizationService::DisableMSAA() {
    SetMSAA(1);
}

void OptimizationService::SetMSAA(int samples) {
    platform::RenderSettings& quality = Quality();
    // This is a copy, so the new sample count takes effect only once it is written back below.
    platform::RenderPipelineSettings pipeline = quality.currentPipeline();
    pipeline.msaaSampleCount = samples;
    quality.currentPipeline() = pipeline;
    quality.SetQualityLevel(CurrentQualityLevel());
    platform::Log::Info(fmt::format("QualityLevel:{} PipelineAsset:{} MSAA:{}",
                                    quality.GetQualityLevel(), quality.currentPipeline().name,
                                    quality.currentPipeline().msaaSampleCount));
}

void OptimizationService::LogCurrentLevel() {
    platform::Log::Info(fmt::format("Current Quality Level: {}", Quality().qualityLevelName()));
}

}  // namespace game
