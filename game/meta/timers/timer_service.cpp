/*
 * Keeps a dictionary of countdown timers up to date against a session clock and stores it through
 * SaveService. Initialize fixes the clock's origin, loads the dictionary and may start UpdateLoop,
 * which calls Tick after an interval and then waits while the service is paused or has no timers.
 * Tick recomputes the timers, notifies listeners and autosaves. The cancellation source marks the
 * state: null before Initialize, cancelled once the loop has been stopped. Add, remove and clear
 * calls work on the same dictionary and can save at once.
 */
#include "game/meta/timers/timer_service.h"

#include <cmath>

#include <fmt/format.h>

#include "game/foundation/save/save_service.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace game {

// Not idempotent: an id that already has the prefix gets a second one, so pass the bare name.
std::string TimerService::GetKeyWithPrefix(std::string_view id) {
    return fmt::format("Meta.{0}.{1}", 0, id);
}

void TimerService::Initialize() {
    cts = std::make_unique<platform::CancellationTokenSource>();
    // The real-time term counts from here, so the clock starts at the device time
    // however late the service starts and whatever an earlier session left behind.
    startUpEpoch = platform::DateTime::UtcNow().UnixSeconds();
    // Taken together with startUpEpoch and before LoadData, which already reads the clock built
    // from the two.
    startUpRealtime = platform::Time::realtimeSinceStartup();
    // Starting from now puts the first autosave a full interval away; from 0 the first tick would
    // save.
    lastSavedTime = startUpEpoch;
    LoadData();
    if (settings.autoStart)
        StartService();
    isServiceReady = true;
}

void TimerService::DeInitialize() {
    if (!cts)
        return;
    SaveData();
    StopLoop();
}

// A stopped service returns early here, so it is not saved a second time.
void TimerService::OnDisable() {
    if (!cts || cts->IsCancellationRequested())
        return;
    SaveData();
    StopLoop();
}

// Can be called repeatedly. The cancelled source is kept, since OnDisable and StartService test
// it.
void TimerService::StopLoop() {
    if (cts && !cts->IsCancellationRequested()) {
        cts->Cancel();
        cts->Dispose();
    }
}

// Counts on from the origin instead of asking the device again, so changing the device clock
// mid-session does not move the timers. Fractions are dropped: origin 1,000,000 plus 5.9 s gives
// 1,000,005.
std::int64_t TimerService::GetCurrentEpochTime() const {
    const double elapsed = platform::Time::realtimeSinceStartup() - startUpRealtime;
    return startUpEpoch + static_cast<std::int64_t>(std::trunc(elapsed > 0 ? elapsed : 0));
}

void TimerService::LoadData() {
    auto stored = SaveService::Get<std::shared_ptr<TimerObjectDictionary>>(TimerServiceSaveKey);
    timerObjectDict = stored ? stored : std::make_shared<TimerObjectDictionary>();
    // Recomputing at once takes the time spent closed off the timers before anyone reads them.
    const std::int64_t now = GetCurrentEpochTime();
    for (auto& [key, timer] : *timerObjectDict)
        if (timer)
            timer->CalculateRemainingTime(now);
    platform::Log::Infof("[Timer Service] Loaded: {0}", timerObjectDict->size());
}

void TimerService::SaveData() {
    // No clock reading is passed here, so what gets stored is the remaining time from the last
    // recomputation.
    for (auto& [key, timer] : *timerObjectDict)
        if (timer)
            timer->SaveRemainingTime();
    SaveService::Set(TimerServiceSaveKey, timerObjectDict);
    platform::Log::Infof("[Timer Service] ({0}) object(s) saved!", timerObjectDict->size());
    auto readBack = SaveService::Get<std::shared_ptr<TimerObjectDictionary>>(TimerServiceSaveKey);
    platform::Log::Infof("{0}", readBack ? readBack->size() : 0);
    SaveService::Write();
}

void TimerService::StartService() {
    if (!cts || cts->IsCancellationRequested())
        cts = std::make_unique<platform::CancellationTokenSource>();
    UpdateLoop(platform::Ref<TimerService>(this), cts->Token()).Forget();
}

bool TimerService::IsWaiting() const {
    return timerObjectDict->empty() || pause;
}

void TimerService::Tick() {
    const std::int64_t now = GetCurrentEpochTime();
    // A listener may add or remove timers: walk a copy.
    std::vector<std::shared_ptr<TimerObject>> timers;
    // The shared pointers keep a timer alive if a listener removes it, and it still gets its
    // update in this tick.
    for (auto& [key, timer] : *timerObjectDict)
        if (timer)
            timers.push_back(timer);
    for (auto& timer : timers) {
        timer->CalculateRemainingTime(now);
        timerObjectUpdate.Emit(*timer);
    }
    // With 30 s and a last save at 1,000,000, a tick at 1,000,029 does not save and one at
    // 1,000,030 does. Only autosaves move lastSavedTime; explicit saves do not postpone them.
    if (settings.autoSaveInterval > 0 && now - lastSavedTime >= settings.autoSaveInterval) {
        SaveData();
        lastSavedTime = now;
    }
}

// Static and holding a Ref, because the service can be destroyed while the loop is suspended; self
// is tested again after the delay. Cancellation surfaces as an exception from the awaits and is
// the normal way out.
platform::Task<void> TimerService::UpdateLoop(platform::Ref<TimerService> self,
                                              platform::CancellationToken token) {
    platform::Log::Info("[Timer Service] Calculation started!");
    try {
        while (!token.IsCancellationRequested() && self) {
            auto interval = platform::Tasks::Delay(self->settings.updateInterval, token);
            co_await interval;
            if (!self)
                co_return;
            self->Tick();
            // Waiting comes after the tick, so a delay already running when the service is paused
            // still ends in one tick.
            auto resume =
                platform::Tasks::WaitUntil([self] { return !self || !self->IsWaiting(); }, token);
            co_await resume;
        }
    } catch (const platform::OperationCanceledException&) {
    }
}

std::shared_ptr<TimerObject> TimerService::GetTimerObject(std::string_view id) const {
    auto it = timerObjectDict->find(GetKeyWithPrefix(id));
    return it == timerObjectDict->end() ? nullptr : it->second;
}

std::shared_ptr<TimerObject> TimerService::AddTimerObject(std::string_view id, int duration,
                                                          bool isSave) {
    std::string key = GetKeyWithPrefix(id);
    auto timer = std::make_shared<TimerObject>(key, GetCurrentEpochTime(), duration);
    // Sets the remaining time now, so it can be read before the first tick.
    timer->CalculateRemainingTime(timer->StartTime());
    (*timerObjectDict)[key] = timer;
    if (isSave)
        SaveData();
    return timer;
}

void TimerService::AddTimerObject(std::shared_ptr<TimerObject> timerObject, bool isSave) {
    if (!timerObject)
        return;
    // Read before the pointer is moved away. No prefix is added, so GetTimerObject finds the
    // record only if its id already carries one.
    std::string key = timerObject->ID();
    (*timerObjectDict)[key] = std::move(timerObject);
    if (isSave)
        SaveData();
}

void TimerService::RemoveTimerObject(std::string_view id, bool addPrefix, bool isSave) {
    timerObjectDict->erase(addPrefix ? GetKeyWithPrefix(id) : std::string(id));
    if (isSave)
        SaveData();
}

bool TimerService::IsTimeOut(TimerObject& timerObject) const {
    return timerObject.IsTimeOut(GetCurrentEpochTime());
}

bool TimerService::IsTimeOut(std::string_view id) const {
    auto timer = GetTimerObject(id);
    if (!timer) {
        platform::Log::Warning("[Timer Service] Timer object is not found!");
        return true;
    }
    return IsTimeOut(*timer);
}

std::vector<std::shared_ptr<TimerObject>> TimerService::ClearTimeoutObjects(bool isSave) {
    const std::int64_t now = GetCurrentEpochTime();
    std::vector<std::shared_ptr<TimerObject>> remaining;
    for (auto it = timerObjectDict->begin(); it != timerObjectDict->end();) {
        // Null entries are dropped as well. erase returns the next position, so only the other
        // branch advances.
        if (!it->second || it->second->IsTimeOut(now)) {
            it = timerObjectDict->erase(it);
        } else {
            remaining.push_back(it->second);
            ++it;
        }
    }
    platform::Log::Info("[Timer Service] Timeout objects are deleted!");
    if (isSave)
        SaveData();
    return remaining;
}

void TimerService::Clear() {
    timerObjectDict->clear();
    platform::Log::Info("[Timer Service] Data is cleared!");
    // Saved without being asked, so the removed timers do not return at the next load.
    SaveData();
}

std::vector<std::shared_ptr<TimerObject>> TimerService::GetAllOfflineProgress() const {
    std::vector<std::shared_ptr<TimerObject>> out;
    for (auto& [key, timer] : *timerObjectDict)
        if (timer && timer->SavedRemainingTime() > 0)
            out.push_back(timer);
    return out;
}

}  // namespace game
