/*
 * Shows one collected letter in its word and, when the word is complete, the prize. Show puts back
 * the looks an earlier run changed and starts ShowAsync, which slides the panel in, lights the new
 * letter, plays the prize steps for a full word and slides the panel out. LayTiles draws the row
 * of letters before and after the new one lights up. Pay goes through the scene's LetterManager,
 * which holds the pending amount.
 */
#include "game/gameplay/letters/letter_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/gameplay/letters/letter_manager.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {
namespace {

constexpr platform::Color32 kTileLit{255, 255, 255};
// The same white as the lit tile, at an alpha of 90 out of 255, about 35 per cent.
constexpr platform::Color32 kTileDim{255, 255, 255, 90};
constexpr platform::Color32 kLetterLit{38, 32, 82};
constexpr platform::Color32 kLetterDim{0x26, 0x6E, 0x8A};

}  // namespace

// Longer words get smaller type: 6 letters give 155, 7 or 8 give 140, and 9 or more give 120.
float LetterPanel::FontSize(int n) {
    if (n < 7)
        return 155;
    if (n < 9)
        return 140;
    return 120;
}

// Puts the colour tag before the first letter still to collect: "CAT" with 1 collected becomes C,
// the tag, then AT. The count is clamped to the word, so a negative one colours all of it and one
// past the end colours nothing.
std::string LetterPanel::Markup(const std::string& w, int collected) {
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(collected, 0)), w.size());
    return w.substr(0, at) + "<color=" + kRemainingColour + ">" + w.substr(at);
}

void LetterPanel::Show(const std::string& assignedWord, int collectedIndex, int prize) {
    // A completed word leaves the background green, the gift image at scale zero and the gift text
    // at full size, so all three are set back first.
    if (platform::Image* image = bg.Get()) {
        image->SetColor(bgBlue.ToColor());
        image->transform()->SetLocalScale({1, 1, 1});
    }
    if (platform::Image* gift = giftImage.Get())
        gift->transform()->SetLocalScale({1, 1, 1});
    if (platform::Text* text = giftText.Get())
        text->transform()->SetLocalScale({0, 0, 1});
    word = assignedWord;
    wordLength = static_cast<int>(word.size());
    index = collectedIndex;
    platform::Routines::Start(this,
                              ShowAsync(platform::Ref<LetterPanel>(this), word, index, prize));
}

void LetterPanel::LayTiles(const std::string& w, int lit, float fontSize) {
    platform::RectTransform* row = tileRow.Get();
    if (!row)
        return;
    const int n = static_cast<int>(w.size());
    const float gap = 14;
    // Tiles shrink to fit the row, up to 150: with a width of 600 and 5 letters, (600 - 14 * 4) /
    // 5 = 108.8. The inner max keeps an empty word from dividing by zero.
    const float size = std::min(150.0f, (row->sizeDelta().x - gap * (n - 1)) / std::max(n, 1));
    for (int k = 0; k < n; ++k) {
        // Tiles are made only when the row is longer than any before it, and are reused
        // afterwards. Image and text are appended together, so one index serves both lists.
        if (k >= static_cast<int>(tiles.size())) {
            platform::GameObject* go = platform::GameObject::Create("Tile", row->transform());
            auto* rect = go->AddComponent<platform::RectTransform>();
            auto* image = go->AddComponent<platform::Image>();
            image->SetSprite("rounded_box");
            image->SetType(platform::Image::Type::Sliced);
            image->SetRaycastTarget(false);
            platform::GameObject* label = platform::GameObject::Create("Letter", go->transform());
            auto* labelRect = label->AddComponent<platform::RectTransform>();
            // Anchors at opposite corners with no extra size make the label fill its tile,
            // whatever size that gets later.
            labelRect->SetAnchorMin({0, 0});
            labelRect->SetAnchorMax({1, 1});
            labelRect->SetSizeDelta({0, 0});
            auto* text = label->AddComponent<platform::Text>();
            text->SetAlignment(platform::HorizontalAlignment::Center,
                               platform::VerticalAlignment::Middle);
            text->SetFontStyle(platform::FontStyle::Bold);
            text->SetRaycastTarget(false);
            (void)rect;
            tiles.emplace_back(image);
            tileLetters.emplace_back(text);
        }
        platform::Image* tile = tiles[static_cast<std::size_t>(k)].Get();
        platform::Text* letter = tileLetters[static_cast<std::size_t>(k)].Get();
        if (!tile || !letter)
            continue;
        tile->gameObject()->SetActive(true);
        auto* rect = platform::RectTransform::Of(tile->gameObject());
        rect->SetSizeDelta({size, size});
        // Centres the row on zero: 3 tiles of 100 with a gap of 14 sit at -114, 0 and 114.
        rect->SetAnchoredPosition({(k - (n - 1) / 2.0f) * (size + gap), 0});
        const bool on = k < lit;
        tile->SetColor((on ? kTileLit : kTileDim).ToColor());
        letter->SetText(std::string(1, w[static_cast<std::size_t>(k)]));
        // The smaller limit wins: at font size 155 a tile of 150 gets 96.1, from the font, and a
        // tile of 100 gets 72, from the tile.
        letter->SetFontSize(std::min(fontSize * 0.62f, size * 0.72f));
        letter->SetColor((on ? kLetterLit : kLetterDim).ToColor());
    }
    // Tiles left over from a longer word are hidden, not destroyed.
    for (std::size_t k = static_cast<std::size_t>(n); k < tiles.size(); ++k)
        if (platform::Image* tile = tiles[k].Get())
            tile->gameObject()->SetActive(false);
}

void LetterPanel::Pay() {
    platform::Vector2 from{0, 0};
    if (platform::Text* text = giftText.Get()) {
        const platform::Vector2 screen =
            platform::RectTransform::Of(text->gameObject())->LocalPointToScreenPoint({0, 0});
        // Measured from the middle of the screen: on 1080 by 1920, a text at (540, 1200) gives (0,
        // 240). Without a gift text the point stays at the middle.
        from = screen - platform::Vector2{platform::Application::screenWidth() / 2.0f,
                                          platform::Application::screenHeight() / 2.0f};
    }
    auto* manager = platform::FindObjectOfType<LetterManager>();
    // Read before the payment, which clears it; the amount sets the number of flying pieces, so 75
    // gems send 7.
    const int prize = manager ? manager->PendingPrize() : 0;
    if (manager)
        manager->PayPendingPrize(from, prize / 10);
}

// The word is taken by value because the routine outlives the call that started it. The panel can
// be destroyed during a wait, so self is tested after each one before it is used again.
platform::Routine LetterPanel::ShowAsync(platform::Ref<LetterPanel> self, std::string w, int i,
                                         int prize) {
    const int n = static_cast<int>(w.size());
    platform::Transform* t = self->transform();
    platform::TweenLocalPositionY(t, t->localPosition().y - kSlide, 0.3f)
        .SetEase(platform::Ease::OutBack);
    const float fontSize = FontSize(n);
    if (platform::Text* text = self->wordText.Get()) {
        text->SetFontSize(fontSize);
        text->SetText(Markup(w, i));
    }
    // Laid out with the new letter still dim, so that it is seen lighting up after the wait.
    self->LayTiles(w, i, fontSize);
    platform::WaitAwaiter first = platform::Tasks::Delay(0.7);
    co_await first;
    if (!self)
        co_return;

    if (platform::Text* text = self->wordText.Get()) {
        text->SetText(Markup(w, i + 1));
        platform::TweenScale(text->transform(), 1.03f, 0.16f)
            .SetEase(platform::Ease::InOutSine)
            .SetLoops(2, platform::LoopType::Yoyo);
    }
    self->LayTiles(w, i + 1, fontSize);
    // Without a tile row LayTiles makes no tiles, so the index is checked before the new letter's
    // tile is popped.
    if (i >= 0 && i < static_cast<int>(self->tiles.size()))
        if (platform::Image* tile = self->tiles[static_cast<std::size_t>(i)].Get())
            platform::TweenScale(tile->transform(), 1.15f, 0.16f)
                .SetEase(platform::Ease::InOutSine)
                .SetLoops(2, platform::LoopType::Yoyo);
    // The index counts from zero: in a 5-letter word, index 4 completes it. The prize is then paid
    // about 2.4 s after the start and the panel leaves at 3.1 s; an unfinished word leaves at 2.2
    // s.
    const bool complete = i + 1 == n;
    if (complete) {
        platform::WaitAwaiter beforeGreen = platform::Tasks::Delay(0.3);
        co_await beforeGreen;
        if (!self)
            co_return;
        if (platform::Image* image = self->bg.Get())
            platform::TweenScale(image->transform(), 1.2f, 0.15f)
                .SetEase(platform::Ease::InOutSine);
        platform::WaitAwaiter grow = platform::Tasks::Delay(0.15);
        co_await grow;
        if (!self)
            co_return;
        // The colour changes at the peak of the pulse, once the growth to 1.2 has had its 0.15 s.
        if (platform::Image* image = self->bg.Get()) {
            image->SetColor(self->bgGreen.ToColor());
            platform::TweenScale(image->transform(), 1.0f, 0.15f)
                .SetEase(platform::Ease::InOutSine);
        }
        platform::WaitAwaiter green = platform::Tasks::Delay(0.75);
        co_await green;
        if (!self)
            co_return;
        if (platform::Image* gift = self->giftImage.Get())
            platform::TweenScale(gift->transform(), 0.0f, 0.2f);
        if (platform::Text* text = self->giftText.Get()) {
            platform::TweenScale(text->transform(), 1.0f, 0.2f);
            // A prize of 75 reads "+75", followed by the sprite at half size.
            text->SetText(fmt::format("+{}<size=50%><sprite=0>", prize));
        }
        platform::WaitAwaiter shown = platform::Tasks::Delay(0.5);
        co_await shown;
        if (!self)
            co_return;
        self->Pay();
        platform::WaitAwaiter paid = platform::Tasks::Delay(0.7);
        co_await paid;
    } else {
        platform::WaitAwaiter hold = platform::Tasks::Delay(1.5);
        co_await hold;
    }
    // The transform belongs to the panel, so this test also guards the use of t below.
    if (!self)
        co_return;
    platform::TweenLocalPositionY(t, t->localPosition().y + kSlide, 0.3f)
        .SetEase(platform::Ease::InBack);
}

}  // namespace game
