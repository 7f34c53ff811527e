// Adapts the arm's start speed to the player: good runs push a signed streak up, bad
// runs push it down, and a streak that reaches its bound steps the stored speed within
// its limits. The speed and the streak persist; developer options can pin the speed.
#pragma once

#include <string>

#include "game/foundation/services/base_service.h"
#include "game/gameplay/difficulty/difficulty_settings.h"

namespace game {

class DifficultyService final : public BaseService<DifficultyService> {
  public:
    std::string SaveKeyPrefix() const override { return "Kesto.DifficultyService"; }
    void Initialize() override;
    void DeInitialize() override;

    float StartSpeed() const { return startSpeed; }
    float MaxSpeed() const { return maxSpeed; }
    float SpeedIncrease() const { return speedIncrease; }

    void OnSuccess();
    void OnFail();
    // Reads the settings from the run configuration and the override from the data
    // service's preferences; the override is read only here.
    void FetchConfigs();
    void CalculateSpeed();

    // The stored speed: speedBase until one was stored; every write is clamped.
    float Speed() const;
    void SetSpeed(float value);
    int Streak() const;
    // Stores the streak, first stepping the speed and starting again from 0 when it
    // reaches requiredWinsForIncrease or -requiredLosesForDecrease.
    void SetStreak(int value);

  private:
    std::string Key(const char* suffix) const { return SaveKeyPrefix() + suffix; }

    float speedIncrease = 0;
    float startSpeed = 0;
    float maxSpeed = 0;
    DifficultySettings difficultySettings;
    bool isOverridden = false;
    float overrideSpeed = 0;
};

}  // namespace game
