/*
 * Binds a recycled list cell to an achievement and runs its claim. Initialize drops the previous
 * binding, fills in texts, bar and icons, and connects the buttons; DecideButtonArea then shows
 * the look for the stored state. Claim and ClaimWithRewarded both lead to ClaimAs, which pays at
 * once, plays the scale-out and finally passes the achievement on for FlowCompleted. _isClicked
 * blocks a second claim meanwhile, and flowPending marks a paid claim whose animation is still
 * running; Unbind clears both.
 */
#include "game/meta/achievements/achievement_card.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/config/i_reward_multipliers.h"
#include "game/foundation/math/integer_extensions.h"
#include "game/foundation/services/kesto.h"
#include "game/meta/achievements/achievement_scroller_container.h"
#include "game/meta/achievements/achievement_service.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/ui/popups/base_popup.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace game {
namespace {

// Gives null past the end of the list, so a template with too few entries leaves that element as
// it is instead of reading out of bounds.
template <class T>
const T* Pick(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

void Tint(platform::Graphic* g, const platform::Color32* colour) {
    if (g && colour)
        g->SetColor(colour->ToColor());
}

// Both the "x" label and the payout use this value, so they agree. Without a popup above the card,
// or without the record in it, the multiplier is 2.
int TaskMultiplier(const platform::Component& card) {
    if (auto* popup = card.GetComponentInParent<BasePopup>(true))
        if (auto m = popup->Dependencies().Record<IRewardMultipliers>())
            return m->TaskMultiplier();
    return 2;
}

}  // namespace

void AchievementCard::Initialize(AchievementScrollerContainer* container,
                                 std::shared_ptr<AchievementBase> achievement) {
    // Must come before the new achievement is stored: the old connections would otherwise stay
    // live, and an unfinished claim on the old one has to be reported first.
    Unbind();
    // A reused card may have been caught in a claim's scale-out: it comes back whole.
    platform::Tweens::KillAll(*this);
    transform()->SetLocalScale({1, 1, 1});
    _isClicked = false;
    _scrollerContainer = platform::Ref<AchievementScrollerContainer>(container);
    _root = platform::Ref<platform::Transform>(transform());
    _achievementBase = std::move(achievement);
    if (!_achievementBase)
        return;
    AchievementBase& a = *_achievementBase;
    if (descriptionText)
        descriptionText->SetText(a.Description());
    const float target = static_cast<float>(a.Target());
    // Stored progress can pass the target, so it is capped: 14 of 10 shows "10 / 10" and a full
    // bar. With 3 of 10 the fill is 0.3, which is 120 of the default width of 400.
    const float shown = std::min(a.Progress(), target);
    // A target of zero or less counts as full, which also avoids dividing by zero.
    fill = target > 0 ? shown / target : 1.0f;
    if (progressBarFillImage) {
        auto* rect = platform::RectTransform::Of(progressBarFillImage->gameObject());
        // The fill grows from the bar's left end; an empty bar shows no sliver.
        rect->SetSizeDelta({progressBarWidth * fill, rect->sizeDelta().y});
        progressBarFillImage->gameObject()->SetActive(fill > 0.01f);
    }
    // The cast drops fractions, so 2.7 of 10 reads "2 / 10".
    const std::string progress = fmt::format("{} / {}", static_cast<int>(shown), a.Target());
    for (const auto& t : progressBarTexts)
        if (t)
            t->SetText(progress);
    const std::string reward = IntegerExtensions::AbbrivateNumWithFP(static_cast<int>(a.Reward()));
    for (const auto& t : rewardAmountTexts)
        if (t)
            t->SetText(reward);
    platform::Ref<CurrencyService> currencies = Kesto::GetService<CurrencyService>();
    if (KestoCurrency* wallet = currencies ? currencies->GetCurrency(a.currencyKey) : nullptr)
        for (const auto& icon : rewardIcons)
            if (icon && wallet->Scriptable() && !wallet->Scriptable()->icon.empty())
                icon->SetSprite(wallet->Scriptable()->icon);
    if (iconImage && !a.Icon().empty()) {
        iconImage->SetSprite(a.Icon());
        if (iconParentImage) {
            // The icon is a square 0.6 times the width of its frame: a frame 120 wide gives an
            // icon of 72.
            const float side =
                platform::RectTransform::Of(iconParentImage->gameObject())->sizeDelta().x;
            platform::RectTransform::Of(iconImage->gameObject())
                ->SetSizeDelta({side * 0.6f, side * 0.6f});
        }
    }
    DecideButtonArea();
    // The handlers hold a Ref and test it instead of using this directly, because a callback may
    // arrive after the card is gone.
    platform::Ref<AchievementCard> self(this);
    if (claimButton)
        claimToken = claimButton->OnPointerClickEvent().Connect([self] {
            if (self)
                self->Claim();
        });
    if (rewardedButton)
        rewardedToken = rewardedButton->OnPointerClickEvent().Connect([self] {
            if (self)
                self->ClaimWithRewarded();
        });
    listening = true;
    if (container) {
        platform::Ref<AchievementScrollerContainer> list(container);
        // This listens to the achievement, not to a button, so Unbind has to drop it when the cell
        // moves on; otherwise a past achievement would still reload the list through this card.
        reloadOnClaim = a.OnClaimRewardCompleted().Connect([list] {
            if (list)
                list->ReloadData();
        });
    }
}

// Hides each area and progress text first, so nothing from the cell's previous state stays
// visible, then turns on what the current state needs.
void AchievementCard::DecideButtonArea() {
    for (const auto& area : buttons)
        if (area)
            area->SetActive(false);
    for (const auto& t : progressBarTexts)
        if (t)
            t->gameObject()->SetActive(false);
    if (!_achievementBase)
        return;
    // Look indexes the three-entry colour lists as 0 pending, 1 open, 2 claimed; the two-entry
    // lists use 1 for claimed and 0 otherwise. A claimed card thus takes cardBackgrounds[2] but
    // textColors[1].
    std::size_t look = 1;  // open
    std::vector<Area> areas{ProgressArea};
    if (_achievementBase->IsPendingClaim()) {
        look = 0;
        areas = {ClaimArea, RewardedArea};
        if (rewardedText)
            rewardedText->SetText(fmt::format("x{}", TaskMultiplier(*this)));
    } else if (_achievementBase->IsClaimed()) {
        look = 2;
        areas = {ClaimedArea};
    }
    const bool claimed = look == 2;
    for (Area area : areas)
        if (const auto* go = Pick(buttons, static_cast<std::size_t>(area)); go && *go)
            (*go)->SetActive(true);
    Tint(cardBackground.Get(), Pick(cardBackgrounds, look));
    if (descriptionText)
        if (const auto* c = Pick(textColors, claimed ? 1 : 0))
            descriptionText->SetColor(c->ToColor());
    if (const auto* t = Pick(progressBarTexts, claimed ? 1 : 0); t && *t)
        (*t)->gameObject()->SetActive(true);
    Tint(progressBarFillImage.Get(), Pick(progressBarFillColors, look));
    Tint(progressBarBackground.Get(), Pick(progressBarBgColors, claimed ? 1 : 0));
    Tint(iconParentImage.Get(), Pick(iconParentColors, look));
    ApplyGreyScale(claimed);
}

// Can be called repeatedly: it starts from the remembered colours each time, so grey is not
// applied on top of grey, and passing false restores the originals.
void AchievementCard::ApplyGreyScale(bool grey) {
    // Each image keeps its own colour; the claimed look shows its grey.
    if (imageColors.size() != grayScaledImages.size()) {
        // Colours are captured only when the counts differ, normally on the first call, before any
        // grey has been applied. Capturing them again later could record the grey as an image's
        // own colour.
        imageColors.clear();
        for (const auto& image : grayScaledImages)
            imageColors.push_back(image ? image->color() : platform::Color());
    }
    for (std::size_t i = 0; i < grayScaledImages.size(); ++i) {
        platform::Image* image = grayScaledImages[i].Get();
        if (!image)
            continue;
        platform::Color c = imageColors[i];
        if (grey) {
            // Weights the channels by perceived brightness, then darkens with a slight blue cast.
            // Pure red gives y = 0.3 and becomes (0.21, 0.21, 0.225), with its alpha kept.
            const float y = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            c = platform::Color(y * 0.7f, y * 0.7f, y * 0.75f, c.a);
        }
        image->SetColor(c);
    }
}

// IsClaimed covers what is stored, _isClicked covers a claim already under way on this card. After
// a successful claim the flag stays set until Unbind.
void AchievementCard::Claim() {
    if (!_achievementBase || _achievementBase->IsClaimed() || _isClicked)
        return;
    _isClicked = true;
    ClaimAs(1);
}

void AchievementCard::ClaimWithRewarded() {
    if (!_achievementBase || _achievementBase->IsClaimed() || _isClicked)
        return;
    _isClicked = true;
    platform::Ref<RewardedService> gate = Kesto::GetService<RewardedService>();
    if (!gate) {
        platform::Log::Error("AchievementCard: there is no rewarded service; nothing claimed");
        _isClicked = false;
        return;
    }
    framework::EventParameters extras = RewardedService::CurrentLevelExtras();
    platform::Ref<AchievementCard> self(this);
    // Achievement, multiplier and list are fixed at the click, since the cell may be bound to
    // another achievement before the video ends. The shared pointer also keeps the achievement
    // alive until the callback.
    std::shared_ptr<AchievementBase> claimed = _achievementBase;
    const int multiplier = TaskMultiplier(*this);
    platform::Ref<AchievementScrollerContainer> list = _scrollerContainer;
    gate->RewardedAction(RewardedService::Achievement, std::move(extras),
                         [self, claimed, multiplier, list](bool ok) {
                             if (ok && (!self || self->_achievementBase != claimed)) {
                                 // The list moved on (or closed) during the video: the reward is
                                 // still paid, without the card's animation.
                                 if (claimed->ClaimReward(multiplier)) {
                                     if (list)
                                         list->QueueFlowCompleted(claimed);
                                     else if (platform::Ref<AchievementService> service =
                                                  Kesto::GetService<AchievementService>())
                                         service->CheckHasPendingClaim();
                                 }
                                 return;
                             }
                             if (!self)
                                 return;
                             if (!ok) {
                                 // Not watched: both claims stay usable.
                                 self->_isClicked = false;
                                 return;
                             }
                             // Here the card still shows the achievement that was clicked, so the
                             // claim takes the same animated path as the plain button.
                             self->ClaimAs(multiplier);
                         });
}

void AchievementCard::ClaimAs(int multiplier) {
    _multiplier = multiplier;
    std::shared_ptr<AchievementBase> a = _achievementBase;
    PlayBurst();
    // Has to precede ClaimReward, which passes the stored point to the wallet as the start of the
    // flight.
    a->SetSenderPos(RewardIconPosition());
    // Nothing was paid, so the buttons are released for another try.
    if (!a->ClaimReward(multiplier)) {
        _isClicked = false;
        return;
    }
    flowPending = true;
    platform::Ref<AchievementCard> self(this);
    // The shrink starts 0.8 s after payment and ends 0.25 s later, about 1.05 s in all. Both steps
    // belong to the card, so KillAll on it cancels them.
    platform::Tweens::DelayedCall(*this, kClaimWait, [self, a] {
        if (!self)
            return;
        platform::TweenScale(self->transform(), 0.0f, kScaleOutSeconds)
            .SetEase(platform::Ease::InOutSine)
            .SetOwner(self.Get())
            .OnComplete([self, a] {
                // Cleared before the hand-over, so that a later Unbind does not treat this claim
                // as cut short.
                if (self)
                    self->flowPending = false;
                if (self && self->_scrollerContainer)
                    self->_scrollerContainer->QueueFlowCompleted(a);
                else
                    a->FlowCompleted();
            });
        // Runs as the shrink begins, so the card already wears its claimed look while it scales
        // away.
        self->DecideButtonArea();
    });
}

// Takes the icon's centre (or the card's, without an icon) to screen space and then into the root
// canvas. Without a root canvas, or if the conversion fails, the result is a default Vector2.
platform::Vector2 AchievementCard::RewardIconPosition() const {
    platform::Transform* from = rewardIcon ? rewardIcon->transform() : transform();
    auto* rect = platform::RectTransform::Of(from->gameObject());
    platform::Vector2 screen = rect->LocalPointToScreenPoint(rect->rect().center());
    platform::Canvas* canvas = GetComponentInParent<platform::Canvas>();
    platform::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root)
        return {};
    auto* rootRect = platform::RectTransform::Of(root->gameObject());
    platform::Vector2 local;
    if (!rootRect->ScreenPointToLocalPoint(screen, local))
        return {};
    // Subtracting the centre makes the result independent of the canvas pivot: on a rect 1080 wide
    // that starts at 0, a local x of 700 becomes 160.
    return local - rootRect->rect().center();
}

// Creates a throwaway glow that grows from 0.3 to 1.8 times its 220 size, so from 66 to 396, in
// 0.6 s. Its tween and its removal belong to the glow itself, so killing the card's tweens does
// not cancel the clean-up.
void AchievementCard::PlayBurst() {
    platform::Transform* at = particlePosition ? particlePosition.Get() : transform();
    auto* burst = platform::GameObject::Create("ClaimBurst", at);
    platform::RectTransform::Of(burst)->SetSizeDelta({220, 220});
    auto* image = burst->AddComponent<platform::Image>();
    image->SetSprite("glow");
    image->SetColor(platform::Color(1.0f, 0.85f, 0.35f, 0.9f));
    // Keeps the glow from catching clicks meant for the buttons beneath it.
    image->SetRaycastTarget(false);
    burst->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    platform::TweenScale(burst->transform(), 1.8f, 0.6f).SetOwner(burst);
    platform::Tweens::DelayedCall(*burst, 0.6f, [b = platform::Ref<platform::GameObject>(burst)] {
        if (b)
            platform::Destroy(b.Get());
    });
}

// Safe to repeat: on a card that is not bound, the flags are already false and no service call is
// made. When it cuts an animation short, only the service's check runs; the achievement's two
// claim signals are not sent from here.
void AchievementCard::Unbind() {
    if (listening) {
        if (claimButton)
            claimToken.Disconnect();
        if (rewardedButton)
            rewardedToken.Disconnect();
    }
    listening = false;
    reloadOnClaim.Disconnect();
    // A claim whose animation is cut short has paid already: the dot still follows it.
    if (flowPending)
        if (platform::Ref<AchievementService> service = Kesto::GetService<AchievementService>())
            service->CheckHasPendingClaim();
    flowPending = false;
    _isClicked = false;
}

void AchievementCard::OnDisable() {
    Unbind();
    // Stops the pending wait or shrink, so its completion cannot report a claim that Unbind has
    // just dealt with.
    platform::Tweens::KillAll(*this);
}

}  // namespace game
