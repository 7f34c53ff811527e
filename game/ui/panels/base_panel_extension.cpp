#include "game/ui/panels/base_panel_extension.h"

#include "platform/tween/tweens.h"

namespace game {

void BasePanelExtension::Initialize(IPanel* iPanel) {
    if (isInitialized_)
        return;
    panel_ = iPanel ? PanelRef(iPanel) : PanelRef(GetComponentInParent<IPanel>());
    canvasGroup_ = GetComponent<platform::CanvasGroup>();
    panelRect_ = GetComponent<platform::RectTransform>();
    ApplyStartValue();
    isInitialized_ = true;
}

void BasePanelExtension::Appear(std::optional<float> delay, std::optional<float> duration) {
    Transition(true, delay.value_or(AppearDelay()), duration.value_or(AppearDuration()));
}

void BasePanelExtension::Disappear(std::optional<float> delay, std::optional<float> duration) {
    Transition(false, delay.value_or(DisappearDelay()), duration.value_or(DisappearDuration()));
}

void BasePanelExtension::Transition(bool appearing, float delay, float duration) {
    platform::Tweens::Kill(InstanceID());
    // Whatever was running is gone without completing; its flag goes with it.
    isAppearing_ = false;
    isDisappearing_ = false;
    std::uint64_t generation = ++generation_;
    (appearing ? isAppearing_ : isDisappearing_) = true;

    platform::Sequence sequence =
        platform::Tweens::NewSequence(*this).SetId(InstanceID()).SetTarget(this).SetDelay(delay);
    float end = BuildTransition(sequence, appearing, duration);
    platform::Ref<BasePanelExtension> self(this);
    sequence.InsertCallback(end, [self, appearing, generation] {
        if (BasePanelExtension* e = self.Get())
            e->OnTransitionEnded(appearing, generation);
    });
    // Also when the sequence ends any other way (a tweened thing destroyed, a kill from
    // outside), so that the flag never outlives its sequence.
    sequence.WhenDone([self, appearing, generation](bool) {
        if (BasePanelExtension* e = self.Get())
            e->OnTransitionEnded(appearing, generation);
    });
}

void BasePanelExtension::OnTransitionEnded(bool appearing, std::uint64_t generation) {
    if (generation != generation_)
        return;  // a later transition owns the flags
    (appearing ? isAppearing_ : isDisappearing_) = false;
}

}  // namespace game
