/*
 * Shows one day of the daily rewards and handles claiming it. Init binds the card to its day, lays
 * out the gifts and leaves it locked, claimed or waiting; SetAsClaimable then decides whether it
 * can be tapped. Claim and ClaimWithRewarded both go through ClaimAs, which asks the service first
 * and only then marks the card, plays the burst and pays the gifts. The flags isClickable and
 * isClaimed carry the state between these steps and also choose the toast for a refused tap.
 */
#include "game/meta/daily_rewards/daily_reward_card.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/services/kesto.h"
#include "game/meta/daily_rewards/daily_reward_popup.h"
#include "game/meta/daily_rewards/daily_reward_service.h"
#include "game/ui/hud/i_toast_source.h"
#include "platform/core/game_object.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace game {
namespace {

void Show(const platform::Ref<platform::GameObject>& go, bool on) {
    if (go)
        go->SetActive(on);
}

// Gives the object around an image, so that a whole gift slot can be switched or moved. It returns
// null when there is no image or no parent, and callers have to check for that.
platform::GameObject* Holder(const platform::Ref<platform::Image>& image) {
    if (!image)
        return nullptr;
    platform::Transform* parent = image->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

// Changes only the alpha and keeps the colour, so it has to come after any SetColor that paints
// the whole colour.
void SetAlpha(platform::Graphic* g, float alpha) {
    if (!g)
        return;
    platform::Color c = g->color();
    c.a = alpha;
    g->SetColor(c);
}

}  // namespace

// Binds the card to a day; a null day makes it locked, with no gifts and a header made from its
// index, so Index 2 reads "Day 3". The gifts must be stored before RevealGift, which reads them.
void DailyRewardCard::Init(const DailyRewardGiftData* day, DailyRewardService* service,
                           DailyRewardPopup* popup) {
    dailyRewardService = service;
    dailyRewardPopup = platform::Ref<DailyRewardPopup>(popup);
    isLocked = day == nullptr;
    gifts = day ? day->gifts : std::vector<Gift>{};
    if (dayText)
        dayText->SetText(day ? day->header : fmt::format("Day {}", Index + 1));
    if (canHaveMoreGifts) {
        // All slots are switched off first, so a card bound again to a day with fewer gifts shows
        // no leftovers.
        for (const auto& box : giftBoxes)
            if (platform::GameObject* h = Holder(box))
                h->SetActive(false);
        // The shown gifts sit side by side around the card's middle.
        const std::size_t n = std::min(gifts.size(), giftBoxes.size());
        for (std::size_t j = 0; j < n; ++j)
            if (platform::GameObject* h = Holder(giftBoxes[j])) {
                h->SetActive(true);
                auto* rect = platform::RectTransform::Of(h);
                // Centres the row: two gifts sit at -0.5 and 0.5 times giftSpacing, three at -1, 0
                // and 1. The height is left as it was.
                const float x =
                    (static_cast<float>(j) - (static_cast<float>(n) - 1) / 2) * giftSpacing;
                rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
            }
    }
    Show(lockMark, isLocked);
    Show(dailyDot, false);
    RevealGift();
    // The old handler is dropped before a new one is connected, so calling Init again does not
    // make one tap claim twice.
    RemoveClickHandler();
    if (defaultButton) {
        platform::Ref<DailyRewardCard> self(this);
        clickToken = defaultButton->OnPointerClickEvent().Connect([self] {
            if (DailyRewardCard* card = self.Get())
                card->Claim();
        });
        hasClickHandler = true;
    }
    isClickable = false;
    isClaimed = false;
    // Indexes count from zero, so a day count of 3 marks cards 0, 1 and 2 as claimed and leaves
    // card 3 waiting. This comes last because it overrides the flags and colours set above.
    if (service && Index < service->GetDailyRewardDayCount())
        SetAsClaimed();
}

// Fills each gift slot from the gift at the same position. Slots beyond the gift list are hidden
// and show their closed box instead; without a service the pictures and amounts stay as they are.
void DailyRewardCard::RevealGift() {
    const int dayCount = dailyRewardService ? dailyRewardService->GetDailyRewardDayCount() : 0;
    for (std::size_t j = 0; j < giftRevealImages.size(); ++j) {
        const bool used = j < gifts.size();
        if (platform::GameObject* h = Holder(giftRevealImages[j]))
            h->SetActive(used);
        if (j < giftRevealRewardAmountTexts.size() && giftRevealRewardAmountTexts[j])
            giftRevealRewardAmountTexts[j]->gameObject()->SetActive(used);
        if (j < giftBoxes.size() && giftBoxes[j])
            giftBoxes[j]->gameObject()->SetActive(!used);
        if (!used || !dailyRewardService)
            continue;
        const Gift& g = gifts[j];
        int kind = g.giftType;
        int amount = g.giftAmount;
        if (g.giftType == DailyRewardService::kSkinGift) {
            const bool owned = dailyRewardService->GetSkinsToGiveIsUnlocked();
            // A skin gift whose skin is already unlocked is drawn as gift type 0 instead.
            kind = owned ? 0 : DailyRewardService::kSkinGift;
            amount = dailyRewardService->GetFallbackGemAmount();
        }
        if (platform::Image* icon = giftRevealImages[j].Get()) {
            icon->SetSprite(dailyRewardService->GetSelectedSprite(kind));
            // The type is used as an index into the colours, so a type outside the list keeps the
            // icon's present colour.
            if (kind >= 0 && kind < static_cast<int>(giftColors.size()))
                icon->SetColor(giftColors[static_cast<std::size_t>(kind)].ToColor());
            // The icon fills its holder's width, whatever its own proportions.
            if (platform::GameObject* h = Holder(giftRevealImages[j])) {
                const float side = platform::RectTransform::Of(h)->sizeDelta().x;
                platform::RectTransform::Of(icon->gameObject())->SetSizeDelta({side, side});
            }
        }
        if (j < giftRevealRewardAmountTexts.size() && giftRevealRewardAmountTexts[j])
            giftRevealRewardAmountTexts[j]->SetText(fmt::format("{}", amount));
    }
    if (cardImage)
        cardImage->SetColor((isLocked           ? lockedCardColor
                             : Index < dayCount ? completeCardColor
                                                : upcomingCardColor)
                                .ToColor());
}

// A locked card can never become claimable, whatever the caller asks. The tick is hidden either
// way and isClaimed is not touched, so this is meant for days that are still waiting.
void DailyRewardCard::SetAsClaimable(bool isClaimable) {
    if (isLocked)
        isClaimable = false;
    Show(dailyDot, isClaimable);
    Show(tick, false);
    isClickable = isClaimable;
    if (cardImage)
        cardImage->SetColor((isClaimable ? currentCardColor : upcomingCardColor).ToColor());
    for (const auto& text : giftRevealRewardAmountTexts)
        if (text)
            text->SetColor((isClaimable ? currentAmountColor : amountColor).ToColor());
    if (isClaimable)
        StartPulse();
    else
        StopPulse();
}

// Gives the card its claimed look and closes it to taps. It serves both a day already claimed when
// Init runs and one claimed just now.
void DailyRewardCard::SetAsClaimed() {
    Show(dailyDot, false);
    Show(tick, true);
    if (cardImage) {
        cardImage->SetColor(completeCardColor.ToColor());
        // The fade follows SetColor, which would otherwise overwrite the alpha again.
        SetAlpha(cardImage.Get(), kClaimedAlpha);
    }
    for (const auto& image : giftRevealImages)
        SetAlpha(image.Get(), kClaimedAlpha);
    // The tick is set back to full alpha so that it stands out against the faded card.
    if (tick)
        if (auto* image = tick->GetComponent<platform::Image>())
            SetAlpha(image, 1);
    isClaimed = true;
    isClickable = false;
    StopPulse();
}

void DailyRewardCard::CheckTick(int due) {
    Show(tick, Index < due);
}

// Claims at the normal amount. If the card can't be claimed, the toast says whether it was already
// taken or has to wait.
void DailyRewardCard::Claim() {
    if (!isClickable) {
        Toast(isClaimed ? kAlreadyClaimed : kComeBackTomorrow);
        StopPulse();
        return;
    }
    DailyRewardPopup* popup = dailyRewardPopup.Get();
    if (popup && popup->IsClicked())
        return;
    // The popup's flag is shared by its cards: while one claim runs, a tap on another card returns
    // above. It is released whether or not the claim succeeds, so a refusal does not block the
    // next tap.
    if (popup)
        popup->SetIsClicked(true);
    ClaimAs(1, true);
    if (popup)
        popup->SetIsClicked(false);
}

// Claims with the popup's multiplier, or 2 when the card has no popup.
void DailyRewardCard::ClaimWithRewarded() {
    if (!isClickable) {
        Toast(isClaimed ? kAlreadyClaimed : kComeBackTomorrow);
        StopPulse();
        return;
    }
    DailyRewardPopup* popup = dailyRewardPopup.Get();
    ClaimAs(popup ? popup->DailyMultiplier() : 2, false);
}

bool DailyRewardCard::ClaimAs(int multiplier, bool /*guarded*/) {
    // The service has the final say. If it refuses, the card stays as it was and nothing is paid.
    if (!dailyRewardService || !dailyRewardService->ClaimGift())
        return false;
    SetAsClaimed();
    isClickable = false;
    PlayParticle();
    Reward(multiplier);
    return true;
}

// Only amounts are multiplied: 20 of a currency at multiplier 2 pays 40, while a skin gift passes
// its own amount unchanged.
void DailyRewardCard::Reward(int multiplier) {
    if (!dailyRewardService)
        return;
    for (const Gift& g : gifts) {
        if (g.giftType == DailyRewardService::kSkinGift)
            dailyRewardService->GetReward(DailyRewardService::kSkinGift, g.giftAmount);
        else
            dailyRewardService->GetReward(g.giftType, multiplier * g.giftAmount);
    }
}

void DailyRewardCard::Toast(const char* text) {
    InterfaceRef<IToastSource> toasts = Kesto::FindImplementation<IToastSource>();
    if (!toasts)
        return;
    ToastRequest request;
    request.text = text;
    request.fontSize = kToastFontSize;
    request.waitSeconds = kToastSeconds;
    request.fontMaterial = kToastMaterial;
    DailyRewardPopup* popup = dailyRewardPopup.Get();
    // The toast starts from the popup's feedback area, or from the card itself when there is no
    // popup or no area.
    platform::Transform* area =
        popup && popup->toastFeedbackArea ? popup->toastFeedbackArea.Get() : transform();
    request.worldPosition = area->position();
    toasts->ShowToast(request);
}

void DailyRewardCard::StartPulse() {
    // Clears the previous pulse first, so repeated calls don't stack loops, and puts the scale
    // back to 1 so the swing runs between 1 and 1.06. Making the card the owner is what lets
    // StopPulse find the tween.
    StopPulse();
    transform()->SetLocalScale({1, 1, 1});
    platform::TweenScale(transform(), 1.06f, 0.45f)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::InOutSine)
        .SetOwner(this);
}

void DailyRewardCard::StopPulse() {
    platform::Tweens::KillAll(*this);
    // Killing the tween can leave the card part way through a swing, so the scale is put back by
    // hand.
    transform()->SetLocalScale({1, 1, 1});
}

void DailyRewardCard::PlayParticle() {
    // A short burst of light over each gift.
    for (std::size_t j = 0; j < std::min(gifts.size(), giftRevealImages.size()); ++j) {
        platform::GameObject* holder = Holder(giftRevealImages[j]);
        if (!holder)
            continue;
        auto* burst = platform::GameObject::Create("ClaimBurst", holder->transform());
        auto* rect = platform::RectTransform::Of(burst);
        rect->SetSizeDelta({200, 200});
        auto* image = burst->AddComponent<platform::Image>();
        image->SetSprite("glow");
        image->SetColor(platform::Color(1.0f, 0.9f, 0.4f, 0.9f));
        // The burst lies over the gift, so it is kept from catching taps meant for the card.
        image->SetRaycastTarget(false);
        burst->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
        // The 200-unit glow grows from 60 to 320 units in half a second, and the delayed call then
        // destroys it. The Ref check covers a burst that went away earlier, for example together
        // with its holder.
        platform::TweenScale(burst->transform(), 1.6f, 0.5f).SetOwner(burst);
        platform::Tweens::DelayedCall(*burst, 0.5f,
                                      [b = platform::Ref<platform::GameObject>(burst)] {
                                          if (b)
                                              platform::Destroy(b.Get());
                                      });
    }
}

// The flag makes repeated calls harmless, which matters because Init, OnDisable and OnDestroy all
// come through here.
void DailyRewardCard::RemoveClickHandler() {
    if (hasClickHandler && defaultButton)
        clickToken.Disconnect();
    hasClickHandler = false;
}

// Only Init connects the click handler, so a card that was disabled needs Init again before it
// reacts to taps.
void DailyRewardCard::OnDisable() {
    RemoveClickHandler();
    StopPulse();
}

void DailyRewardCard::OnDestroy() {
    RemoveClickHandler();
}

}  // namespace game
