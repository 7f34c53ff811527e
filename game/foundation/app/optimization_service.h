// Adapts the engine's quality level to the measured frame rate, one step at a time, and
// remembers it between launches. After the first frames of a launch the level may rise
// once when the average frame rate is above the threshold; it falls one step at most
// every update interval while the average is at or below it, and after the first fall
// it never rises again while the process lives. Needs an FPSCounter on its object.
#pragma once

#include <string>

#include "framework/config/kesto_standard_setup_config_data.h"
#include "game/foundation/app/fps_counter.h"
#include "game/foundation/services/base_service.h"
#include "platform/async/routine.h"

namespace game {

class OptimizationService final : public BaseService<OptimizationService> {
  public:
    std::string SaveKeyPrefix() const override { return "Kesto.OptimizationService"; }

    // The stored level; the engine's current level until one is stored.
    int CurrentQualityLevel() const;
    void SetCurrentQualityLevel(int level);

    bool CanDecreaseQuality() const;
    bool CanIncreaseQuality() const;
    // The frame counter is still within the frames ignored at start.
    bool ShouldIgnoreOptimization() const;
    // The update interval has passed since the last change.
    bool CanUpdateQuality() const;

    void IncreaseQualityAtStartIfPossible();
    void IncreaseQualityLevel();
    void DecreaseQualityLevel();
    void EnableMSAA();
    void DisableMSAA();

    void Initialize() override;

  protected:
    void Update() override;

  private:
    static platform::Routine StartRoutine(platform::Ref<OptimizationService> self);
    // The end of the start routine: one step up when the frame rate allows it.
    void RaiseQualityAtStart();
    // The standard-setup settings as they are now; the coded defaults without a record.
    framework::KestoStandardSetupConfigData Config() const;
    std::string QualityKey() const;
    void SetMSAA(int samples);
    static void LogCurrentLevel();

    platform::Ref<FPSCounter> fpsCounter;
    int frameWhenQualityUpdated = 0;
};

}  // namespace game
