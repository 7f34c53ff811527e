#include "game/meta/wheels/slot_machine_play_button.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/meta/wheels/slot_machine_handler.h"
#include "game/ui/buttons/base_button.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"

namespace game {

// The machine's end callback while this button listens to it. A named type, so the button
// can tell its own callback from one an opener set, and never clears someone else's.
struct SlotMachinePlayButton::CooldownHook {
    platform::Ref<SlotMachinePlayButton> button;
    void operator()() const {
        if (SlotMachinePlayButton* b = button.Get())
            b->StartCooldown();
    }
};

std::string SlotMachinePlayButton::FormatRemaining(float seconds) {
    const long total = std::max(0L, static_cast<long>(seconds));
    // Minutes are not wrapped at the hour: a long cooldown still reads right.
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

void SlotMachinePlayButton::Start() {
    platform::Ref<SlotMachinePlayButton> self(this);
    if (BaseButton* play = PlayButton.Get())
        playToken = play->OnPointerClickEvent().Connect([self] {
            if (SlotMachinePlayButton* b = self.Get())
                b->Play();
        });
    if (BaseButton* ad = PlayAdButton.Get())
        playAdToken = ad->OnPointerClickEvent().Connect([self] {
            if (SlotMachinePlayButton* b = self.Get())
                b->PlayAd();
        });
}

void SlotMachinePlayButton::OnEnable() {
    CheckStoredCooldown();
}

void SlotMachinePlayButton::OnDisable() {
    StopTicking();
}

void SlotMachinePlayButton::OnApplicationFocus(bool focused) {
    // The count steps a second per wake-up, so time spent in the background would be lost:
    // back in front it reads the stored start again.
    if (focused && IsCoolingDown())
        CheckStoredCooldown();
}

void SlotMachinePlayButton::OnDestroy() {
    StopTicking();
    Unsubscribe();
    playToken.Disconnect();
    playAdToken.Disconnect();
}

SlotMachineHandler* SlotMachinePlayButton::IdleMachine() const {
    SlotMachineHandler* machine = SlotMachineHandler::Instance().Get();
    if (!machine) {
        platform::Log::Warning("SlotMachinePlayButton: there is no slot machine to play");
        return nullptr;
    }
    // A tap while the reels turn would only restart the lid.
    return machine->IsRunning() ? nullptr : machine;
}

void SlotMachinePlayButton::PlayMachine(SlotMachineHandler& machine) {
    const bool win = platform::Random::value() > 0.5f;
    machine.Play(PrizeSprite, win, false);
}

void SlotMachinePlayButton::Play() {
    SlotMachineHandler* machine = IdleMachine();
    if (!machine)
        return;
    Subscribe(*machine);
    PlayMachine(*machine);
}

void SlotMachinePlayButton::PlayAd() {
    SlotMachineHandler* machine = IdleMachine();
    if (!machine)
        return;
    Unsubscribe();
    platform::Log::Info("Show ad.");
    PlayMachine(*machine);
}

bool SlotMachinePlayButton::IsSubscribed() const {
    SlotMachineHandler* machine = SlotMachineHandler::Instance().Get();
    if (!machine)
        return false;
    const CooldownHook* hook = machine->onSlotMachineEnd.target<CooldownHook>();
    return hook && hook->button.Get() == this;
}

void SlotMachinePlayButton::Subscribe(SlotMachineHandler& machine) {
    // Assigned, never chained: however often Play is tapped, one end starts one cooldown.
    machine.onSlotMachineEnd = CooldownHook{platform::Ref<SlotMachinePlayButton>(this)};
}

void SlotMachinePlayButton::Unsubscribe() {
    if (IsSubscribed())
        SlotMachineHandler::Instance()->onSlotMachineEnd = nullptr;
}

void SlotMachinePlayButton::StartCooldown() {
    if (IsCoolingDown())
        return;
    lastTime = platform::DateTime::Now();
    platform::Preferences::SetString(kTimerKey, lastTime.ToIsoString());
    CountDown(ButtonCooldownInSeconds);
}

void SlotMachinePlayButton::CheckStoredCooldown() {
    StopTicking();
    if (!platform::Preferences::HasKey(kTimerKey)) {
        ResetButton();
        return;
    }
    const std::string text = platform::Preferences::GetString(kTimerKey);
    platform::DateTime stored;
    if (!platform::DateTime::TryParseIso(text, stored)) {
        platform::Log::Error(fmt::format(
            "SlotMachinePlayButton: the stored cooldown start \"{}\" is unreadable; the "
            "button is ready to play.",
            text));
        ResetButton();
        return;
    }
    const double elapsed = platform::DateTime::Now().SecondsSince(stored);
    if (elapsed < 0) {
        // The clock was turned back: a start in the future would hold the button for longer
        // than its cooldown.
        platform::Log::Warning(fmt::format(
            "SlotMachinePlayButton: the stored cooldown start {} lies in the future; the "
            "button is ready to play.",
            text));
        ResetButton();
        return;
    }
    if (elapsed > ButtonCooldownInSeconds) {
        ResetButton();
        return;
    }
    lastTime = stored;
    CountDown(ButtonCooldownInSeconds - static_cast<float>(elapsed));
}

void SlotMachinePlayButton::CountDown(float seconds) {
    currentCooldown = seconds;
    if (BaseButton* play = PlayButton.Get())
        play->SetInteractable(false);
    if (BaseButton* ad = PlayAdButton.Get())
        ad->SetActive(true);
    // Off screen the count waits: enabling the button again resumes it from the stored start.
    if (!isActiveAndEnabled())
        return;
    ticking = platform::Routines::Start(this, Tick(platform::Ref<SlotMachinePlayButton>(this)));
}

platform::Routine SlotMachinePlayButton::Tick(platform::Ref<SlotMachinePlayButton> self) {
    while (self && self->currentCooldown > 0) {
        self->SetText(FormatRemaining(self->currentCooldown));
        auto second = platform::Tasks::DelayUnscaled(1);
        co_await second;
        if (!self)
            co_return;
        self->currentCooldown -= 1;
    }
    if (!self)
        co_return;
    self->ticking = {};
    self->ResetButton();
}

void SlotMachinePlayButton::StopTicking() {
    if (ticking.IsRunning())
        ticking.Stop();
    ticking = {};
}

void SlotMachinePlayButton::ResetButton() {
    currentCooldown = 0;
    SetText(kPlayText);
    if (BaseButton* play = PlayButton.Get())
        play->SetInteractable(true);
    if (BaseButton* ad = PlayAdButton.Get())
        ad->SetActive(false);
}

void SlotMachinePlayButton::SetText(const std::string& text) {
    if (platform::Text* t = ButtonText.Get())
        t->SetText(text);
}

}  // namespace game
