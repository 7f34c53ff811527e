/*
 * Shows a letter and hides it at once or by shrinking it, with a tap taking the shrinking way.
 */
#include "game/gameplay/targets/clickable_letter.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/world_text.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void ClickableLetter::Show(char letter) {
    letter_ = letter;
    // A shrink still running would otherwise go on and hide the letter just shown.
    platform::Tweens::Kill(platform::TweenId(transform()));
    transform()->SetLocalScale({1, 1, 1});
    if (auto* text = GetComponentInChildren<platform::WorldText>(true))
        text->SetText(std::string(1, letter));
    gameObject()->SetActive(true);
}

void ClickableLetter::HideAnimated() {
    if (!gameObject()->activeSelf())
        return;
    // The object may be destroyed during the 0.2 seconds, so the callback holds a checked
    // reference. Until it runs, IsShown stays true.
    platform::Ref<platform::GameObject> go(gameObject());
    platform::TweenScale(transform(), 0.0f, 0.2f).OnComplete([go] {
        if (go)
            go->SetActive(false);
    });
}

void ClickableLetter::HideImmediate() {
    platform::Tweens::Kill(platform::TweenId(transform()));
    gameObject()->SetActive(false);
}

bool ClickableLetter::IsShown() const {
    return gameObject()->activeSelf();
}

void ClickableLetter::OnClickDown() {
    HideAnimated();
}

}  // namespace game
