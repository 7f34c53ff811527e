// One candidate of the home screen's conditional popup sequence: its own test, its
// authored ranking flags and the counts of tries, showings and crowd-outs, per run in
// memory and for the whole game in the save file. Concrete conditions are authored in
// the KestoSettings asset by type name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/foundation/services/service_dependencies.h"
#include "game/ui/popups/popup_condition_tag.h"
#include "platform/async/task.h"

namespace platform {
class Container;
struct Template;
}  // namespace platform

namespace game {

class BasePopup;
class PopupService;

class PopupConditionBase {
  public:
    virtual ~PopupConditionBase() = default;

    // The identity used in the save keys.
    virtual std::string ConditionId() const = 0;

    virtual PopupConditionTag ConditionTag() const { return conditionTag; }
    virtual void SetConditionTag(PopupConditionTag tag) { conditionTag = tag; }
    virtual bool IsForced() const { return isForced; }
    virtual void SetIsForced(bool value) { isForced = value; }
    virtual bool CanTakeAction() const { return canTakeAction; }
    virtual void SetCanTakeAction(bool value) { canTakeAction = value; }

    // With reset both counts go to 0; otherwise both go down by 1 with revert, else up by 1.
    virtual void UpdateTryCounts(bool reset, bool revert);
    virtual void UpdateRealCounts();
    virtual void UpdateDelayCounts(bool reset, bool revert);
    // True when the condition was crowded out before (in this run or any earlier one).
    virtual platform::Task<bool> GetConditionDelayed();
    virtual platform::Task<bool> GetCondition() = 0;
    // Called with the created popup before it appears.
    virtual void Init(BasePopup* /*popup*/) {}
    // The template of the popup to show; none when the service has none.
    virtual const platform::Template* GetPrefab(PopupService& popupService) = 0;
    // The popup service's template of type T.
    template <class T, class S = PopupService>
    static const platform::Template* GetPrefab(S& popupService) {
        return popupService.template GetPrefab<T>();
    }

    // Every bit of tag is set.
    bool HasTag(PopupConditionTag tag) const { return (ConditionTag() & tag) == tag; }

    int TotalTryCountInSession() const { return totalTryCountInSession; }
    int TotalRealCountInSession() const { return totalRealCountInSession; }
    int TotalDelayCountInSession() const { return totalDelayCountInSession; }
    // Kept in the save file's dictionary; they reach the disk with the next write.
    int TotalTryCountInGame() const;
    int TotalRealCountInGame() const;
    int TotalDelayCountInGame() const;
    void SetTotalTryCountInGame(int value);
    void SetTotalRealCountInGame(int value);
    void SetTotalDelayCountInGame(int value);

    // "Kesto.Conditions.<id>.<count>", the save key of a game count.
    std::string SaveKey(std::string_view count) const;

    // The authored fields from the settings asset; false (error set) on a wrong type.
    virtual bool ReadSettings(const nlohmann::json& object, std::string& error);

    // Filled by the container before every run.
    void Inject(platform::Container& container);
    ServiceDependencies dependencies;

    // The closed table of condition types a settings asset may name; empty for a name
    // that is not in it.
    static std::shared_ptr<PopupConditionBase> Create(std::string_view typeName);
    // Puts a type in the table. The features that own conditions sit above this folder,
    // so the program adds them before the settings asset is first read.
    using Factory = std::shared_ptr<PopupConditionBase> (*)();
    static void RegisterType(std::string typeName, Factory factory);

  protected:
    PopupConditionBase() = default;

    PopupConditionTag conditionTag = PopupConditionTag::None;
    bool isForced = false;
    bool canTakeAction = false;
    int totalTryCountInSession = 0;
    int totalRealCountInSession = 0;
    int totalDelayCountInSession = 0;
};

}  // namespace game
