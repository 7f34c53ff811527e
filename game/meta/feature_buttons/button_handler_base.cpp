/*
 * Runs a feature button from two watches and a click connection, all set up in Awake. The unlock
 * watch switches the whole object on or off, while a subclass's own watch reports to
 * OnAvailabilityChange, which switches the dot and its pulse together. Seq holds the one running
 * pulse, so a start goes through Kill first, and Kill also puts the dot back to its normal size.
 * The callbacks hold a Ref to the button and do nothing once it is empty. Services are looked up
 * on first use, and again for as long as the kept reference is empty.
 */
#include "game/meta/feature_buttons/button_handler_base.h"

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/foundation/services/service_injection.h"
#include "game/ui/buttons/base_button.h"
#include "game/ui/popups/popup_service.h"
#include "platform/reactive/value_observers.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void ButtonHandlerBase::Awake() {
    // Clicks are heard from creation: a button shown later takes its first tap at once.
    ListenToClicks();
    // The watch belongs to the button, not to its active state: a hidden button keeps
    // asking, so it comes back in the frame its feature unlocks.
    platform::Ref<ButtonHandlerBase> self(this);
    activation = platform::ValueObservers::EveryValueChanged<bool>(
        this,
        [self] {
            ButtonHandlerBase* button = self.Get();
            return button && button->CheckActivation();
        },
        [self](const bool& unlocked) {
            if (ButtonHandlerBase* button = self.Get())
                button->gameObject()->SetActive(unlocked);
        });
    WatchAvailability();
}

void ButtonHandlerBase::Start() {}

void ButtonHandlerBase::ListenToClicks() {
    BaseButton* button = gameObject()->GetComponent<BaseButton>();
    // Without a BaseButton on the object the handler hears no taps, but its unlock and dot watches
    // work as before.
    if (!button)
        return;
    clickSource = button;
    platform::Ref<ButtonHandlerBase> self(this);
    clickToken = button->OnPointerClickEvent().Connect([self] {
        if (ButtonHandlerBase* handler = self.Get())
            handler->OnButtonClick();
    });
}

void ButtonHandlerBase::OnDestroy() {
    activation.Disconnect();
    clickToken.Disconnect();
    Kill();
}

void ButtonHandlerBase::Inject(platform::Container& container) {
    dependencies = ServiceInjection::Resolve(container);
}

bool ButtonHandlerBase::CheckActivation() {
    // Without the unlock service (a screen shown on its own) every feature is open.
    IFeatureUnlocks* unlocks = SagaService();
    return !unlocks || unlocks->IsFeatureUnlocked(FeatureId(), 0);
}

void ButtonHandlerBase::OnAvailabilityChange(bool availability) {
    platform::GameObject* dot = notificationDot.Get();
    // A button without a dot stops here, so Seq stays as it was.
    if (!dot)
        return;
    dot->SetActive(availability);
    if (availability)
        StartButtonAnimation(dot, kDotScale);
    else
        Kill();
}

bool ButtonHandlerBase::IsDotShown() const {
    platform::GameObject* dot = notificationDot.Get();
    return dot && dot->activeSelf();
}

void ButtonHandlerBase::StartButtonAnimation(platform::GameObject* dot, float scale) {
    if (!dot)
        return;
    // Ending the old pulse first keeps two sequences from scaling the same dot; a repeated call
    // starts again from the opening wait.
    Kill();
    Seq = MakePulse(dot, scale);
}

// One round lasts 2.0 + 4 x 0.06 + 1.0 = 3.24 seconds. The four yoyo loops go up, back, up, back,
// so they end at the scale of 1 set here and the endless outer loop joins without a jump. The
// sequence is returned and not put in Seq, so a caller that keeps its own must also kill it.
platform::Sequence ButtonHandlerBase::MakePulse(platform::GameObject* dot, float scale) {
    platform::Transform* target = dot->transform();
    target->SetLocalScale({1, 1, 1});
    platform::Sequence pulse = platform::Tweens::NewSequence(*dot);
    pulse.SetId(target);
    pulse.AppendInterval(kPulseWait);
    pulse.Append(
        platform::TweenScale(target, scale, kPulseBeat).SetLoops(4, platform::LoopType::Yoyo));
    pulse.AppendInterval(kPulseRest);
    pulse.SetLoops(-1);
    return pulse;
}

void ButtonHandlerBase::Kill() {
    if (Seq.IsActive())
        Seq.Kill(true);
    // Dropping the handle and resetting the scale happen even when no pulse was active, so the dot
    // ends at 1 wherever the pulse stood.
    Seq = {};
    if (platform::GameObject* dot = notificationDot.Get())
        dot->transform()->SetLocalScale({1, 1, 1});
}

DataService* ButtonHandlerBase::Data() {
    if (!_dataService)
        _dataService = Kesto::GetService<DataService>();
    return _dataService.Get();
}

// Found by interface, where Data and Popups ask for a concrete service class. CheckActivation
// takes a null result as unlocked.
IFeatureUnlocks* ButtonHandlerBase::SagaService() {
    if (!_sagaService)
        _sagaService = Kesto::FindImplementation<IFeatureUnlocks>();
    return _sagaService.Get();
}

ICurrentLevel* ButtonHandlerBase::LevelService() {
    if (!_levelService)
        _levelService = Kesto::FindImplementation<ICurrentLevel>();
    return _levelService.Get();
}

PopupService* ButtonHandlerBase::Popups() {
    if (!_popupService)
        _popupService = Kesto::GetService<PopupService>();
    return _popupService.Get();
}

}  // namespace game
