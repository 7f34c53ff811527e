/*
 * Chooses between a listed sprite and the built-in face each time the badge appears, so the type
 * and the sprite list must be set before that.
 */
#include "game/gameplay/feedback/emoji_feedback.h"

namespace game {

void EmojiFeedback::SetDefaults() {
    BaseFeedback::SetDefaults();
    emojiType = EmojiType::CryingFace;
}

void EmojiFeedback::PreAppear() {
    BaseFeedback::PreAppear();
    const platform::Sprite* sprite = nullptr;
    // The first entry of the type wins; if its sprite is null, the drawn face is used.
    for (const EmojiDetail& detail : emojiSprites)
        if (detail.type == emojiType) {
            sprite = detail.emojiSprite;
            break;
        }
    if (auto* target = image.Get()) {
        target->SetSprite(sprite);
        target->SetEnabled(sprite != nullptr);
    }
    if (EmojiFace* drawn = face.Get()) {
        drawn->gameObject()->SetActive(sprite == nullptr);
        if (!sprite)
            drawn->SetType(emojiType);
    }
}

}  // namespace game
