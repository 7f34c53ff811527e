/*
 * Takes a panel through appearing and disappearing. Awake fills the lists of child panels and
 * extensions, then registers the panel. Appear and Disappear stop the opposite routine, take a new
 * generation number and start their own routine, which calls the hooks, passes the call on to
 * children and extensions, waits for them and then sets the final state. Flags, handles and
 * generation numbers are shared between the two directions, and a guard in the routine's frame
 * puts them right when a run is cut short.
 */
#include "game/ui/panels/base_panel.h"

#include "game/foundation/services/kesto.h"
#include "game/foundation/services/world_static.h"
#include "game/ui/panels/base_panel_extension.h"
#include "game/ui/panels/panel_service.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"

namespace game {
namespace {

// Gives this static a type of its own, apart from another one that holds the same kind of value.
struct AppearHostTag {};
using AppearHostStatic = WorldStatic<BasePanel::AppearHostProvider, AppearHostTag>;

}  // namespace

// Lives in a transition routine's frame: when the frame goes before the routine's last
// step (stopped by the other transition, or its host destroyed or switched off), the
// panel hears of it and clears that direction's flag.
struct BasePanel::TransitionGuard {
    platform::Ref<BasePanel> panel;
    bool appearing;
    // The number of the run the guard belongs to, so the panel can ignore a report from a run that
    // was replaced.
    std::uint64_t generation;
    bool finished = false;
    TransitionGuard(platform::Ref<BasePanel> p, bool a, std::uint64_t g)
        : panel(std::move(p)), appearing(a), generation(g) {}
    // A copy would report the same interruption a second time.
    TransitionGuard(const TransitionGuard&) = delete;
    TransitionGuard& operator=(const TransitionGuard&) = delete;
    ~TransitionGuard() {
        if (finished)
            return;
        if (BasePanel* p = panel.Get())
            p->OnTransitionInterrupted(appearing, generation);
    }
};

void BasePanel::SetAppearHostProvider(AppearHostProvider provider) {
    AppearHostStatic::Get() = std::move(provider);
}

void BasePanel::Awake() {
    // Comes before Add, so the service receives a panel whose lists are filled.
    InternalInitialize();
    if (platform::Ref<PanelService> service = Kesto::GetService<PanelService>())
        service->Add(this);
}

void BasePanel::OnDestroy() {
    if (Kesto::HasService<PanelService>()) {
        if (platform::Ref<PanelService> service = Kesto::GetService<PanelService>())
            service->Remove(this);
    }
}

void BasePanel::InternalInitialize() {
    // A second call changes nothing; the flag goes up last, so code run from Initialize still
    // finds the panel uninitialised.
    if (isInitialized_)
        return;
    canvas_ = GetComponent<platform::Canvas>();
    canvasGroup_ = GetComponent<platform::CanvasGroup>();
    panelRect_ = GetComponent<platform::RectTransform>();
    panelList_.clear();
    for (const auto& p : panels)
        if (p)
            panelList_.emplace_back(static_cast<IPanel*>(p.Get()));
    // Extensions on the panel's own object first, then the listed ones; one listed and
    // also on the object hears every call twice, as it is set up in the scene.
    extensionList_.clear();
    for (IPanelExtension* e : GetComponents<IPanelExtension>())
        extensionList_.emplace_back(e);
    for (const auto& e : extensions)
        if (e)
            extensionList_.emplace_back(static_cast<IPanelExtension*>(e.Get()));
    for (const auto& e : extensionList_)
        if (IPanelExtension* ext = e.Get())
            ext->Initialize(this);
    if (centerOnCamera && panelRect_)
        panelRect_->SetAnchoredPosition({0, 0});
    // Runs after the lists are filled and the extensions initialised, so it can rely on both.
    Initialize();
    isInitialized_ = true;
}

void BasePanel::SetUIState(UIState state) {
    uiState_ = state;
    // Notifies even when the value is the same: an interrupted appear leaves IsAppearing in place,
    // and the next appear sets it again.
    onUIStateChanged_.SetValueAndForceNotify(state);
}

void BasePanel::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
}

void BasePanel::SetInteractable(bool isInteractable) {
    if (platform::CanvasGroup* group = canvasGroup_.Get())
        group->SetInteractable(isInteractable);
}

void BasePanel::SwitchCanvas(bool on) {
    if (platform::Canvas* c = canvas_.Get())
        c->SetEnabled(on);
}

void BasePanel::SwitchRaycasts(bool on) {
    if (platform::CanvasGroup* g = canvasGroup_.Get())
        g->SetBlocksRaycasts(on);
}

// The argument picks which flag to ask for. An extension that is gone is skipped, so it cannot
// hold a transition open.
bool BasePanel::AnyExtension(bool appearing) const {
    for (const auto& e : extensionList_)
        if (IPanelExtension* ext = e.Get())
            if (appearing ? ext->IsAppearing() : ext->IsDisappearing())
                return true;
    return false;
}

bool BasePanel::AnyChild(bool appearing) const {
    for (const auto& c : panelList_)
        if (IPanel* child = c.Get())
            if (appearing ? child->IsAppearing() : child->IsDisappearing())
                return true;
    return false;
}

// Picks the component whose life the appear routine shares. A provided host keeps that routine
// apart from the panel's own object; one that is missing, dead or about to be destroyed is passed
// over for the panel.
platform::Component* BasePanel::AppearHost() {
    if (AppearHostProvider* provider = AppearHostStatic::TryGet(); provider && *provider) {
        platform::Component* host = (*provider)();
        if (host && host->IsAlive() && !host->IsDestroyRequested())
            return host;
    }
    return this;
}

void BasePanel::OnTransitionInterrupted(bool appearing, std::uint64_t generation) {
    if (appearing) {
        // If appear 1 is replaced by appear 2 and its guard reports late, 1 does not match 2 and
        // the flag of the newer run stays up.
        if (generation != appearGeneration_)
            return;  // a later appear owns the flag
        isAppearing_ = false;
        appearRoutine = {};
        // The progress is a routine of its own and would run on after the outer one has ended.
        appearProgress_.Stop();
    } else {
        if (generation != disappearGeneration_)
            return;
        isDisappearing_ = false;
        disappearRoutine_ = {};
        disappearProgress_.Stop();
    }
}

void BasePanel::Appear(std::optional<float> delay, std::optional<float> duration) {
    if (isAppearing_)
        return;
    // Left to run, the disappear would switch the canvas off under the new appear.
    if (disappearRoutine_.IsRunning())
        disappearRoutine_.Stop();
    // Raised before the start, so the new run carries a number that no earlier guard holds.
    std::uint64_t generation = ++appearGeneration_;
    appearRoutine =
        platform::Routines::Start(AppearHost(), AppearRoutine(this, generation, delay, duration));
}

void BasePanel::Disappear(std::optional<float> delay, std::optional<float> duration) {
    // Visibility is not checked, so a hidden panel also runs the full disappear and ends with its
    // canvas off.
    if (isDisappearing_)
        return;
    // Stopping the appear drops its frame, and the guard in it clears isAppearing_; nothing here
    // does so directly.
    if (appearRoutine.IsRunning())
        appearRoutine.Stop();
    appearRoutine = {};
    std::uint64_t generation = ++disappearGeneration_;
    // Runs on the panel itself, not on the appear host.
    disappearRoutine_ =
        platform::Routines::Start(this, DisappearRoutine(this, generation, delay, duration));
}

platform::Routine BasePanel::CRAppearProgress() {
    // Lasts one frame, so a longer appear gets its length from the children and extensions.
    co_await platform::Tasks::NextFrame();
}

platform::Routine BasePanel::CRDisappearProgress() {
    co_await platform::Tasks::NextFrame();
}

// Static, with the panel held as a reference in the routine's frame: the panel can be destroyed
// during a wait or inside a hook, so self is tested again before the work goes on.
platform::Routine BasePanel::AppearRoutine(platform::Ref<BasePanel> self, std::uint64_t generation,
                                           std::optional<float> delay,
                                           std::optional<float> duration) {
    TransitionGuard guard(self, true, generation);
    // Switched on first here and off last in DisappearRoutine, so the panel is drawn throughout
    // both transitions.
    self->SwitchCanvas(true);
    self->SwitchRaycasts(true);
    self->PreAppear();
    if (!self)
        co_return;
    self->SetUIState(UIState::IsAppearing);
    if (self->onPreAppear_)
        self->onPreAppear_();
    if (!self)
        co_return;
    // From here on a further Appear call is turned away.
    self->isAppearing_ = true;
    // Loops over a copy, because a child's Appear may run code that changes the list. Children and
    // extensions get the same delay and duration, so they run side by side: two children given 0.3
    // s do not add up to 0.6 s.
    for (const PanelRef& child : std::vector<PanelRef>(self->panelList_))
        if (IPanel* c = child.Get())
            c->Appear(delay, duration);
    for (const PanelExtensionRef& ext : std::vector<PanelExtensionRef>(self->extensionList_))
        if (IPanelExtension* e = ext.Get())
            e->Appear(delay, duration);

    // Gives the children and extensions a frame to raise the flags that the waits below test.
    co_await platform::Tasks::NextFrame();
    if (!self)
        co_return;
    self->appearProgress_ = platform::Routines::Start(self.Get(), self->CRAppearProgress());
    // A copy in this frame, so the await does not lean on a member that goes away with the panel.
    platform::RoutineHandle appearing = self->appearProgress_;
    co_await appearing;
    // The waits end early when the panel is gone; every step after them checks it.
    // The waits are built in their own statements: GCC 12 destroys a temporary of an
    // awaited expression twice when the routine is destroyed while it waits, which would
    // free the panel's handle state under it.
    platform::WaitAwaiter extensions =
        platform::Tasks::WaitWhile([self] { return self && self->AnyExtension(true); });
    co_await extensions;
    platform::WaitAwaiter children =
        platform::Tasks::WaitWhile([self] { return self && self->AnyChild(true); });
    co_await children;
    if (!self)
        co_return;

    // Set before the callbacks: whatever they do to the panel, this run no longer counts as
    // interrupted.
    guard.finished = true;
    // The flags change before the state is announced, so a subscriber that looks at them sees the
    // finished panel.
    self->isVisible_ = true;
    self->isAppearing_ = false;
    self->SetUIState(UIState::IsVisible);
    if (self && self->onPostAppear_)
        self->onPostAppear_();
    if (self)
        self->PostAppear();
    // A callback above may have started another appear. If run 3 ends here while the number is
    // already 4, the handle belongs to run 4 and must be kept.
    if (self && self->appearGeneration_ == generation)
        self->appearRoutine = {};
}

// Mirrors AppearRoutine, with the same guard, copies and checks, but leaves the canvas alone until
// the end.
platform::Routine BasePanel::DisappearRoutine(platform::Ref<BasePanel> self,
                                              std::uint64_t generation, std::optional<float> delay,
                                              std::optional<float> duration) {
    TransitionGuard guard(self, false, generation);
    self->PreDisappear();
    if (!self)
        co_return;
    self->SetUIState(UIState::IsDisappearing);
    if (self->onPreDisappear_)
        self->onPreDisappear_();
    if (!self)
        co_return;
    self->isDisappearing_ = true;
    for (const PanelRef& child : std::vector<PanelRef>(self->panelList_))
        if (IPanel* c = child.Get())
            c->Disappear(delay, duration);
    for (const PanelExtensionRef& ext : std::vector<PanelExtensionRef>(self->extensionList_))
        if (IPanelExtension* e = ext.Get())
            e->Disappear(delay, duration);

    // As in AppearRoutine, the flags of children and extensions get a frame to go up before they
    // are tested.
    co_await platform::Tasks::NextFrame();
    if (!self)
        co_return;
    self->disappearProgress_ = platform::Routines::Start(self.Get(), self->CRDisappearProgress());
    platform::RoutineHandle disappearing = self->disappearProgress_;
    co_await disappearing;
    // The waits are built in their own statements: GCC 12 destroys a temporary of an
    // awaited expression twice when the routine is destroyed while it waits, which would
    // free the panel's handle state under it.
    platform::WaitAwaiter extensions =
        platform::Tasks::WaitWhile([self] { return self && self->AnyExtension(false); });
    co_await extensions;
    platform::WaitAwaiter children =
        platform::Tasks::WaitWhile([self] { return self && self->AnyChild(false); });
    co_await children;
    if (!self)
        co_return;

    guard.finished = true;
    self->isDisappearing_ = false;
    // Holds until the waits are over, so a panel on its way out still has isVisible_ set.
    self->isVisible_ = false;
    // The order differs from AppearRoutine: this callback runs before the state changes to
    // IsInvisible, while onPostAppear_ runs after IsVisible is set.
    if (self->onPostDisappear_)
        self->onPostDisappear_();
    if (!self)
        co_return;
    self->SetUIState(UIState::IsInvisible);
    self->PostDisappear();
    if (!self)
        co_return;
    // The panel stays drawn and keeps blocking taps until the hooks above have run.
    self->SwitchRaycasts(false);
    self->SwitchCanvas(false);
    // Clears the handle only if no later disappear has taken it over.
    if (self->disappearGeneration_ == generation)
        self->disappearRoutine_ = {};
}

}  // namespace game
