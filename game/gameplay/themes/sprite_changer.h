// One layer of the background: shows a picture and fades it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace game {

class SpriteChanger final : public platform::Component {
  public:
    // The renderer of its object, looked up on first use.
    platform::SpriteRenderer* SpriteRenderer();

    void SetSprite(const platform::Sprite* sprite);
    // The alpha only; the colour stays.
    void FadeSprite(float alpha);
    platform::Tween FadeSpriteByTween(float alpha, float duration,
                                      platform::Ease ease = platform::Ease::Linear);

  private:
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
};

}  // namespace game
