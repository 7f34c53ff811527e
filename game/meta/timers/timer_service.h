// Named countdown timers in whole seconds of wall-clock time, kept in the save file so
// they run on while the application is closed. A loop recomputes them once a second,
// tells listeners and saves every autoSaveInterval seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/save/timer_object_dictionary.h"
#include "game/foundation/services/base_service.h"
#include "platform/async/cancellation_token_source.h"
#include "platform/async/task.h"
#include "platform/core/signal.h"

namespace game {

class TimerService final : public BaseService<TimerService> {
  public:
    static constexpr const char* TimerServiceSaveKey = "TimerServiceQor";

    struct Settings {
        bool autoStart = true;      // start the loop when the service initialises
        float updateInterval = 1;   // seconds of game time between ticks
        int autoSaveInterval = 30;  // seconds of the clock; 0 or less: no autosave
    };
    Settings settings;

    // "Meta.0.<id>".
    static std::string GetKeyWithPrefix(std::string_view id);

    void Initialize() override;
    void DeInitialize() override;

    // Unix seconds: the device time taken at initialisation plus the whole seconds of
    // real time since then.
    std::int64_t GetCurrentEpochTime() const;

    void LoadData();
    void SaveData();
    void StartService();
    void PauseService() { pause = true; }
    void ContinueService() { pause = false; }
    bool IsPaused() const { return pause; }
    bool IsServiceReady() const { return isServiceReady; }

    // Null when there is none.
    std::shared_ptr<TimerObject> GetTimerObject(std::string_view id) const;
    // Creates (or replaces) the timer of that name, starting now.
    std::shared_ptr<TimerObject> AddTimerObject(std::string_view id, int duration, bool isSave);
    // Puts the record under its own id, as it is.
    void AddTimerObject(std::shared_ptr<TimerObject> timerObject, bool isSave);
    // A missing key is no error; saves when asked even when nothing was removed.
    void RemoveTimerObject(std::string_view id, bool addPrefix, bool isSave);
    bool IsTimeOut(TimerObject& timerObject) const;
    // A missing timer counts as timed out, with a warning.
    bool IsTimeOut(std::string_view id) const;
    // Removes the timed-out timers and returns the others.
    std::vector<std::shared_ptr<TimerObject>> ClearTimeoutObjects(bool isSave);
    void Clear();
    // The timers that had time left at their last save.
    std::vector<std::shared_ptr<TimerObject>> GetAllOfflineProgress() const;

    const TimerObjectDictionary& Timers() const { return *timerObjectDict; }

    platform::Sink<const TimerObject&> OnTimerObjectUpdate() { return timerObjectUpdate.GetSink(); }

  private:
    platform::Signal<const TimerObject&> timerObjectUpdate;

  protected:
    void OnDisable() override;

  private:
    static platform::Task<void> UpdateLoop(platform::Ref<TimerService> self,
                                           platform::CancellationToken token);
    void Tick();
    bool IsWaiting() const;
    void StopLoop();

    std::shared_ptr<TimerObjectDictionary> timerObjectDict =
        std::make_shared<TimerObjectDictionary>();
    std::int64_t startUpEpoch = 0;
    double startUpRealtime = 0;
    std::unique_ptr<platform::CancellationTokenSource> cts;
    bool pause = false;
    std::int64_t lastSavedTime = 0;
    bool isServiceReady = false;
};

}  // namespace game
