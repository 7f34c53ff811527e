/*
 * Turns run results into the arm's start and top speed. Each result moves the stored streak, which
 * may step the stored speed, and the published speeds are then worked out again from storage. The
 * configuration must be fetched before that calculation, since it supplies the limits and the base
 * speed used when nothing is stored.
 */
#include "game/gameplay/difficulty/difficulty_service.h"

#include "game/foundation/player/data_service.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace game {

void DifficultyService::Initialize() {
    BaseService<DifficultyService>::Initialize();
    FetchConfigs();
    CalculateSpeed();
}

void DifficultyService::DeInitialize() {
    BaseService<DifficultyService>::DeInitialize();
}

void DifficultyService::FetchConfigs() {
    if (std::shared_ptr<EndlessLevelConfigs> endless = Config<EndlessLevelConfigs>())
        difficultySettings = endless->data.DifficultySettings();
    else
        platform::Log::Warning("DifficultyService: no run configuration; using empty settings");
    // Without a data service the override stays as it was, which is off at first.
    if (platform::Ref<DataService> data = Kesto::GetService<DataService>()) {
        isOverridden = data->WillOverrideSpeed();
        overrideSpeed = static_cast<float>(data->OverriddenSpeed());
    }
}

void DifficultyService::CalculateSpeed() {
    if (isOverridden) {
        // A pinned speed has no room to grow, as start and top are equal. Results still change the
        // stored streak and speed, which count again once the pin is gone.
        startSpeed = maxSpeed = overrideSpeed;
        return;
    }
    startSpeed = Speed();
    maxSpeed = difficultySettings.maxSpeed;
    speedIncrease = 1;
}

void DifficultyService::OnSuccess() {
    SetStreak(Streak() + 1);
    CalculateSpeed();
}

void DifficultyService::OnFail() {
    // A fail takes one off and does not reset: a streak of 2 becomes 1.
    SetStreak(Streak() - 1);
    CalculateSpeed();
}

float DifficultyService::Speed() const {
    return platform::Preferences::GetFloat(Key(".speed"), difficultySettings.speedBase);
}

void DifficultyService::SetSpeed(float value) {
    float stored = value;
    // With limits of 1 and 3, a value of 3.2 is stored as 3 and 0.5 as 1.
    if (value < difficultySettings.minSpeed)
        stored = difficultySettings.minSpeed;
    else if (value > difficultySettings.maxSpeed)
        stored = difficultySettings.maxSpeed;
    platform::Preferences::SetFloat(Key(".speed"), stored);
}

int DifficultyService::Streak() const {
    // The suffix is part of the saved key, capital included; changing it would lose players'
    // stored streaks.
    return platform::Preferences::GetInt(Key(".Streak"), 0);
}

void DifficultyService::SetStreak(int value) {
    // If three wins are required, going from 2 to 3 raises the speed one step and stores 0, so the
    // next step needs three more.
    if (value >= difficultySettings.requiredWinsForIncrease) {
        SetSpeed(Speed() + difficultySettings.incrementAmount);
        value = 0;
    } else if (value <= -difficultySettings.requiredLosesForDecrease) {
        SetSpeed(Speed() - difficultySettings.decrementAmount);
        value = 0;
    }
    platform::Preferences::SetInt(Key(".Streak"), value);
}

}  // namespace game
