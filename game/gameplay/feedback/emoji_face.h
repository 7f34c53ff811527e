// The built-in emoji, drawn from the shape atlas: a round face with the features of its
// type (eyes, mouth, tears, glasses, hearts...), rebuilt when the type changes.
#pragma once

#include "game/gameplay/feedback/emoji_type.h"
#include "platform/core/component.h"
#include "platform/render/color32.h"

namespace game {

class EmojiFace final : public platform::Component {
  public:
    static constexpr platform::Color32 kSkin{255, 204, 77};
    static constexpr platform::Color32 kRim{236, 150, 38};
    static constexpr platform::Color32 kFeature{92, 52, 24};
    static constexpr platform::Color32 kTear{92, 174, 255};
    static constexpr platform::Color32 kHeart{238, 62, 86};

    // Draws the face of the type in the object's rect (its size is the face's size).
    void SetType(EmojiType type);
    bool HasType() const { return hasType; }
    EmojiType Type() const { return type; }

  private:
    EmojiType type = EmojiType::CryingFace;
    bool hasType = false;
};

}  // namespace game
