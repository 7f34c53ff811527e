/*
 * Builds popups from templates, finds the live ones and plays a sequence of conditional popups as
 * a coroutine. The service keeps no list of popups: lookups read the PanelService registry afresh,
 * and creation goes through Instantiate. TryStartConditionalPopupSequence ends the previous run,
 * makes a new cancellation source and launches RunSequence, which awaits PrepareSequence for its
 * conditions. The two coroutines hand over through filteredConditions, while
 * currentConditionalPopup lets CancelSequence reach the popup on screen. Both hold the service
 * through a Ref and test it again after waits, since it can be destroyed meanwhile.
 */
#include "game/ui/popups/popup_service.h"

#include <algorithm>
#include <exception>

#include "game/foundation/services/kesto.h"
#include "game/ui/popups/popup_condition_section.h"
#include "game/ui/popups/raycast_blocker_popup.h"
#include "platform/async/task_exceptions.h"
#include "platform/async/tasks.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/world.h"
#include "platform/di/container.h"

namespace game {
namespace {

// A bounded wait whose time-out only ends the wait: the sequence goes on with its next
// step. A cancellation still ends the sequence.
platform::Task<void> WaitBounded(std::function<bool()> predicate, double seconds,
                                 platform::CancellationToken token) {
    platform::WaitAwaiter wait = platform::Tasks::WaitUntil(std::move(predicate), seconds, token);
    try {
        co_await wait;
    } catch (const platform::TimeoutException&) {
    }
}

// False for a destroyed popup, so waits that should end when the popup is gone test !popup as
// well.
bool InState(const platform::Ref<BasePopup>& popup, UIState state) {
    return popup && popup->GetUIState() == state;
}

}  // namespace

// The lookup replaces a canvas given earlier through SetCanvas, so a set canvas lasts only if it
// is given after this call.
void PopupService::Initialize() {
    BaseService<PopupService>::Initialize();
    canvas = GetComponent<platform::Canvas>();
}

void PopupService::DeInitialize() {
    // The sequence dies with the service; its blocker and popup go with the canvas.
    if (sequenceSource && !sequenceSource->IsCancellationRequested())
        sequenceSource->Cancel();
    BaseService<PopupService>::DeInitialize();
}

// Shares ownership, so the container lives at least as long as the service holds it. It must
// itself be owned by a shared_ptr, or shared_from_this fails.
void PopupService::Inject(platform::Container& from) {
    BaseServiceCommon::Inject(from);
    container = from.shared_from_this();
}

// Looks again while the reference is empty and can still return null; Instantiate then creates
// without a parent.
platform::Canvas* PopupService::Canvas() {
    if (!canvas)
        canvas = GetComponent<platform::Canvas>();
    return canvas.Get();
}

// Returns a snapshot, so callers can loop over it while the registry changes. Panels that are not
// popups fail the cast and drop out; without a PanelService the result is empty.
std::vector<PopupRef> PopupService::Popups() const {
    std::vector<PopupRef> live;
    platform::Ref<PanelService> panels = Kesto::GetService<PanelService>();
    if (!panels)
        return live;
    for (const PanelRef& panel : panels->Panels())
        if (auto* popup = dynamic_cast<IPopup*>(panel.Get()))
            live.emplace_back(popup);
    return live;
}

// Being registered is not enough: a closed popup stays listed while it waits for its destruction,
// so each one is asked.
bool PopupService::IsAnyVisible() const {
    for (const PopupRef& popup : Popups())
        if (auto* panel = dynamic_cast<IPanel*>(popup.Get()); panel && panel->IsVisible())
            return true;
    return false;
}

// Reaches the sequence's popup and blocker too, but does not cancel the sequence: it takes the
// closing like one by the player and goes on to the next condition.
void PopupService::HideAll(std::optional<float> delay, std::optional<float> duration) {
    for (const PopupRef& popup : Popups())
        if (auto* panel = dynamic_cast<IPanel*>(popup.Get()))
            panel->Disappear(delay, duration);
}

// Returns null when there is no template, when nothing was instantiated or when the new object
// carries no BasePopup. The result is not shown yet; the caller makes it appear.
BasePopup* PopupService::Instantiate(platform::Canvas* onCanvas,
                                     const platform::Template* objectTemplate) {
    if (!objectTemplate || !*objectTemplate) {
        platform::Log::Error("Popup prefab can not be found!");
        return nullptr;
    }
    if (!onCanvas)
        onCanvas = Canvas();
    platform::Transform* parent = onCanvas ? onCanvas->transform() : nullptr;
    platform::World& world = platform::World::Current();
    platform::GameObject* go = nullptr;
    {
        // The popup and its buttons get the records before anything in it comes alive.
        world.BeginConstruction();
        go = container ? container->InstantiateTemplate(*objectTemplate, parent)
                       : platform::Instantiate(*objectTemplate, parent, false);
        // Without a container nothing else hands out the records, so the service passes its own
        // dependencies to the popups in the new tree.
        if (go && !container) {
            for (BasePopup* popup : go->GetComponentsInChildren<BasePopup>(true))
                popup->InjectDependencies(dependencies);
        }
        world.EndConstruction();
    }
    if (!go)
        return nullptr;
    // Only the root object is searched, so a template needs its popup component there and not on a
    // child.
    auto* popup = go->GetComponent<BasePopup>();
    if (!popup) {
        platform::Log::Error("The template " + objectTemplate->name +
                             " made no popup; its object is removed.");
        platform::Destroy(go);
        return nullptr;
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    // The last sibling draws on top, so a newer popup covers the older ones under the same canvas.
    go->transform()->SetAsLastSibling();
    return popup;
}

// --- the conditional popup sequence ---

void PopupService::TryStartConditionalPopupSequence(std::vector<std::type_index> filter,
                                                    int maxCount) {
    // Has to come before emplace, which destroys the old source and with it the means to cancel
    // the old run.
    CancelSequence();
    sequenceSource.emplace();
    RunSequence(platform::Ref<PopupService>(this), std::move(filter), maxCount,
                sequenceSource->Token())
        .Forget();
}

// Does nothing before the first start or after a cancellation. A run that ended normally leaves
// its source uncancelled, so the next start passes through here as well and closes whatever is
// still alive.
void PopupService::CancelSequence() {
    if (!sequenceSource || sequenceSource->IsCancellationRequested())
        return;
    sequenceSource->Cancel();
    sequenceSource->Dispose();
    if (BasePopup* popup = currentConditionalPopup.Get())
        popup->Disappear();
    // The blocker is a local of RunSequence, so it is found by its type.
    if (platform::Ref<RaycastBlockerPopup> blocker = Get<RaycastBlockerPopup>())
        blocker->Disappear();
}

platform::Task<void> PopupService::PrepareSequence(platform::Ref<PopupService> self,
                                                   std::vector<std::type_index> filter,
                                                   int maxCount,
                                                   platform::CancellationToken token) {
    // A copy of the list, so sorting and erasing leave the settings untouched. The conditions
    // themselves are shared, so their count updates outlast this run.
    std::vector<std::shared_ptr<PopupConditionBase>> ranked =
        self->Settings()->Section<PopupConditionSection>().PopupConditions;
    std::erase(ranked, nullptr);
    // Higher game delay count first, then higher session count, then the Prioritized tag; full
    // ties keep the order of the settings. Counts of 2 and 0 thus rank before 1 and 3. The ranking
    // decides who fits under the cap, not the final showing order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a->TotalDelayCountInGame() != b->TotalDelayCountInGame())
            return a->TotalDelayCountInGame() > b->TotalDelayCountInGame();
        if (a->TotalDelayCountInSession() != b->TotalDelayCountInSession())
            return a->TotalDelayCountInSession() > b->TotalDelayCountInSession();
        return a->HasTag(PopupConditionTag::Prioritized) &&
               !b->HasTag(PopupConditionTag::Prioritized);
    });
    for (const auto& condition : ranked) {
        if (self->container)
            condition->Inject(*self->container);
        else
            condition->dependencies = self->dependencies;
    }

    std::vector<std::shared_ptr<PopupConditionBase>> candidates;
    for (const auto& condition : ranked) {
        const PopupConditionBase& c = *condition;
        // Compares exact runtime types: naming a base class in the filter does not let its
        // subclasses through.
        if (!filter.empty() &&
            std::find(filter.begin(), filter.end(), std::type_index(typeid(c))) == filter.end())
            continue;
        // Runs for each condition that passes the filter, before its test and whatever the
        // outcome.
        condition->UpdateTryCounts(false, false);
        bool holds = false;
        try {
            platform::Task<bool> test = condition->GetCondition();
            bool own = co_await test;
            platform::Task<bool> delayed = condition->GetConditionDelayed();
            bool wasDelayed = co_await delayed;
            holds = own || wasDelayed;
        } catch (const platform::OperationCanceledException&) {
            // Stands before the general handler so that a cancellation ends the preparation and is
            // not logged as a failed test.
            throw;
        } catch (const std::exception& e) {
            // A condition that cannot answer is left out; the others still take part.
            platform::Log::Error("The popup condition " + condition->ConditionId() +
                                 " failed its test and is skipped: " + e.what());
        }
        // A test may finish without noticing the cancellation. Stopping here keeps an outdated run
        // from overwriting the filteredConditions of a newer one.
        token.ThrowIfCancellationRequested();
        if (holds)
            candidates.push_back(condition);
    }

    std::vector<std::shared_ptr<PopupConditionBase>> kept;
    int taken = 0;
    for (const auto& condition : candidates) {
        // Forced conditions pass the cap but still use it up. With maxCount 2 and candidates A,
        // forced F, B, forced G, the kept ones are A, F and G, and B is dropped.
        if (condition->IsForced() || taken < maxCount) {
            kept.push_back(condition);
            ++taken;
        } else {
            condition->UpdateDelayCounts(false, false);
        }
    }
    // Conditions that cannot take action come first, and within each group the unforced precede
    // the forced; ties keep their rank. An actionable A, a forced B and an unforced C, the last
    // two not actionable, are shown as C, B, A.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        if (a->CanTakeAction() != b->CanTakeAction())
            return !a->CanTakeAction();
        return !a->IsForced() && b->IsForced();
    });
    if (self)
        self->filteredConditions = std::move(kept);
}

platform::Task<void> PopupService::RunSequence(platform::Ref<PopupService> self,
                                               std::vector<std::type_index> filter, int maxCount,
                                               platform::CancellationToken token) {
    platform::Ref<RaycastBlockerPopup> blocker;
    try {
        // Keeps FilteredConditions() from reporting the previous start's choice while the new
        // tests run.
        self->filteredConditions.clear();
        platform::Task<void> prepare = PrepareSequence(self, std::move(filter), maxCount, token);
        co_await prepare;
        if (!self || self->filteredConditions.empty())
            co_return;
        // The loop needs its own copy, because a newer start clears the member and the service may
        // be destroyed during a wait.
        std::vector<std::shared_ptr<PopupConditionBase>> showing = self->filteredConditions;

        // Made before the popups, which Instantiate then places as later siblings. Without a
        // blocker template the wait below runs its full second and the sequence goes on unblocked.
        blocker = self->Show<RaycastBlockerPopup>();
        platform::Task<void> blockerShown =
            WaitBounded([blocker] { return blocker && blocker->IsVisible(); }, kBlockerWait, token);
        co_await blockerShown;
        platform::WaitAwaiter frame = platform::Tasks::NextFrame(token);
        co_await frame;

        for (const auto& condition : showing) {
            if (!self)
                break;
            platform::Ref<BasePopup> popup = self->CreateFrom(condition->GetPrefab(*self));
            if (!popup) {
                platform::Log::Error("The popup of the condition " + condition->ConditionId() +
                                     " could not be made; it is skipped.");
                continue;
            }
            condition->Init(popup.Get());
            popup->Appear();
            condition->UpdateRealCounts();
            condition->UpdateDelayCounts(true, false);
            // Set without a wait after Appear, so a cancellation during the waits below finds this
            // popup.
            self->currentConditionalPopup = popup;

            // Waits for the appearance to begin. Without this step the next wait could pass at
            // once, as a popup that has not started yet is not appearing either.
            platform::Task<void> appearing = WaitBounded(
                [popup] {
                    return !popup || InState(popup, UIState::IsAppearing) ||
                           InState(popup, UIState::IsVisible);
                },
                kStateWait, token);
            co_await appearing;
            platform::Task<void> visible =
                WaitBounded([popup] { return !popup || !popup->IsAppearing(); }, kStateWait, token);
            co_await visible;
            // The player closes it; a popup destroyed without disappearing counts as closed.
            platform::WaitAwaiter closing = platform::Tasks::WaitUntil(
                [popup] {
                    return !popup || popup->GetUIState() == UIState::IsDisappearing ||
                           popup->GetUIState() == UIState::IsInvisible;
                },
                token);
            co_await closing;
            // Gives the closing up to kStateWait seconds, so that the next popup normally starts
            // only once this one is invisible.
            platform::Task<void> closed =
                WaitBounded([popup] { return !popup || InState(popup, UIState::IsInvisible); },
                            kStateWait, token);
            co_await closed;
        }

        platform::WaitAwaiter last = platform::Tasks::NextFrame(token);
        co_await last;
    } catch (const platform::OperationCanceledException&) {
        // The start that cancelled has closed the popup and the blocker already.
        co_return;
    } catch (const std::exception& e) {
        // Continues below the try, so a failure still removes the blocker.
        platform::Log::Error(std::string("The popup sequence stopped: ") + e.what());
    }
    if (blocker) {
        blocker->Disappear();
        // Takes an empty token because this wait is outside the try, where a cancellation would
        // escape the forgotten task.
        platform::Task<void> hidden =
            WaitBounded([blocker] { return !blocker || !blocker->IsVisible(); }, kBlockerWait, {});
        co_await hidden;
    }
}

}  // namespace game
