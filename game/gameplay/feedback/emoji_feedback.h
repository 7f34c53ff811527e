// A feedback badge showing one emoji, picked by type from its list of sprites; a type
// with no sprite there is drawn by the built-in face, when the template has one.
#pragma once

#include <vector>

#include "game/gameplay/feedback/base_feedback.h"
#include "game/gameplay/feedback/emoji_face.h"
#include "game/gameplay/feedback/emoji_type.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace game {

struct EmojiDetail {
    const platform::Sprite* emojiSprite = nullptr;
    EmojiType type = EmojiType::BeamingFace;
};

class EmojiFeedback : public BaseFeedback {
  public:
    platform::Ref<platform::Image> image;
    std::vector<EmojiDetail> emojiSprites;
    platform::Ref<EmojiFace> face;

    const std::vector<EmojiDetail>& EmojiSprites() const { return emojiSprites; }
    EmojiType Emoji() const { return emojiType; }
    void SetEmoji(EmojiType type) { emojiType = type; }

    void SetDefaults() override;

  protected:
    void PreAppear() override;

    EmojiType emojiType = EmojiType::CryingFace;
};

}  // namespace game
