/*
 * Keeps the counters and authored flags of a popup condition, and the table that makes conditions
 * by type name. Each update changes a session count in memory and its game count through
 * SaveService, under a key built from ConditionId(). A type has to pass through RegisterType
 * before Create can find it.
 */
#include "game/ui/popups/popup_condition_base.h"

#include <functional>
#include <map>

#include <fmt/format.h>

#include "game/foundation/save/save_service.h"
#include "game/foundation/services/service_injection.h"
#include "platform/async/tasks.h"
#include "platform/json/json_field.h"

namespace game {
namespace {

constexpr const char* kTry = "TotalTryCountInGame";
constexpr const char* kReal = "TotalRealCountInGame";
constexpr const char* kDelay = "TotalDelayCountInGame";

// Reset wins over revert. From 3 the result is 0 with reset, 2 with revert and 4 with neither;
// from 0, revert gives -1.
int Step(int value, bool reset, bool revert) {
    if (reset)
        return 0;
    return revert ? value - 1 : value + 1;
}

}  // namespace

void PopupConditionBase::Inject(platform::Container& container) {
    dependencies = ServiceInjection::Resolve(container);
}

// For the id "a" and kTry this gives "Kesto.Conditions.a.TotalTryCountInGame". Conditions with
// equal ids share their saved counts, and a changed id no longer finds its old ones.
std::string PopupConditionBase::SaveKey(std::string_view count) const {
    return fmt::format("Kesto.Conditions.{}.{}", ConditionId(), count);
}

int PopupConditionBase::TotalTryCountInGame() const {
    return SaveService::Get<int>(SaveKey(kTry), 0);
}
int PopupConditionBase::TotalRealCountInGame() const {
    return SaveService::Get<int>(SaveKey(kReal), 0);
}
int PopupConditionBase::TotalDelayCountInGame() const {
    return SaveService::Get<int>(SaveKey(kDelay), 0);
}
void PopupConditionBase::SetTotalTryCountInGame(int value) {
    SaveService::Set(SaveKey(kTry), value);
}
void PopupConditionBase::SetTotalRealCountInGame(int value) {
    SaveService::Set(SaveKey(kReal), value);
}
void PopupConditionBase::SetTotalDelayCountInGame(int value) {
    SaveService::Set(SaveKey(kDelay), value);
}

void PopupConditionBase::UpdateTryCounts(bool reset, bool revert) {
    totalTryCountInSession = Step(totalTryCountInSession, reset, revert);
    // The saved count is stepped from its own value, not copied from the session: a session count
    // of 0 and a game count of 5 become 1 and 6.
    SetTotalTryCountInGame(Step(TotalTryCountInGame(), reset, revert));
}

void PopupConditionBase::UpdateRealCounts() {
    ++totalRealCountInSession;
    SetTotalRealCountInGame(TotalRealCountInGame() + 1);
}

void PopupConditionBase::UpdateDelayCounts(bool reset, bool revert) {
    totalDelayCountInSession = Step(totalDelayCountInSession, reset, revert);
    SetTotalDelayCountInGame(Step(TotalDelayCountInGame(), reset, revert));
}

platform::Task<bool> PopupConditionBase::GetConditionDelayed() {
    return platform::Tasks::FromResult(TotalDelayCountInGame() > 0 || totalDelayCountInSession > 0);
}

bool PopupConditionBase::ReadSettings(const nlohmann::json& object, std::string& error) {
    // The fields are read into locals and the members written only after all three pass, so a
    // wrong type leaves the condition as it was.
    int tag = static_cast<int>(conditionTag);
    bool forced = isForced;
    bool action = canTakeAction;
    if (platform::JsonField::Read(object, "ConditionTag", tag) ==
            platform::JsonFieldStatus::WrongType ||
        platform::JsonField::Read(object, "IsForced", forced) ==
            platform::JsonFieldStatus::WrongType ||
        platform::JsonField::Read(object, "CanTakeAction", action) ==
            platform::JsonFieldStatus::WrongType) {
        error = "ConditionTag must be an integer and IsForced and CanTakeAction booleans";
        return false;
    }
    conditionTag = static_cast<PopupConditionTag>(tag);
    isForced = forced;
    canTakeAction = action;
    return true;
}

namespace {

std::map<std::string, PopupConditionBase::Factory, std::less<>>& Types() {
    // Created at the first call, so it exists whenever a type is registered. The transparent
    // std::less<> lets Create search by string_view without building a string.
    static std::map<std::string, PopupConditionBase::Factory, std::less<>> types;
    return types;
}

}  // namespace

void PopupConditionBase::RegisterType(std::string typeName, Factory factory) {
    // A null factory is ignored, so Create can call whatever it finds. Registering a name again
    // replaces its factory.
    if (factory)
        Types()[std::move(typeName)] = factory;
}

std::shared_ptr<PopupConditionBase> PopupConditionBase::Create(std::string_view typeName) {
    auto it = Types().find(typeName);
    return it == Types().end() ? nullptr : it->second();
}

}  // namespace game
