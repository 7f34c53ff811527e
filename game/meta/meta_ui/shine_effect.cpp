/*
 * Drives a looping tween that writes one shader property on a material owned by the component.
 * Enabling starts the sweep through DoShine, disabling stops it but keeps the material, and
 * destroying puts the image's former material back.
 */
#include "game/meta/meta_ui/shine_effect.h"

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"

namespace game {

const int ShineEffect::ShineLocation = platform::Material::PropertyToID("_ShineLocation");

platform::Image* ShineEffect::ShineableImage() const {
    return gameObject()->GetComponent<platform::Image>();
}

// Each enable begins a new sweep from 0, wherever the last one was stopped.
void ShineEffect::OnEnable() {
    Component::OnEnable();
    DoShine();
}

void ShineEffect::OnDisable() {
    Component::OnDisable();
    _shineSeq.Kill(false);
}

void ShineEffect::OnDestroy() {
    _shineSeq.Kill(false);
    // The original goes back only if the image still carries this copy; a material set by other
    // code in the meantime stays.
    if (platform::Image* image = ShineableImage())
        if (material_ && image->sharedMaterial() == material_)
            image->SetSharedMaterial(original_);
    material_.reset();
    original_.reset();
}

// The copy is made once: every later sweep reuses it, so enabling again never piles up
// materials, and images that shared the original are left alone.
void ShineEffect::DoShine() {
    platform::Image* image = ShineableImage();
    if (!image)
        return;
    if (!material_) {
        original_ = image->sharedMaterial();
        // An image without a material gets a new one, and original_ stays null.
        material_ = original_ ? original_->Clone() : std::make_shared<platform::Material>();
        material_->SetShader(platform::ShaderKind::Shine);
        image->SetSharedMaterial(material_);
    }
    material_->SetFloat(ShineLocation, 0);
    if (_shineSeq) {
        _shineSeq.Complete();
        _shineSeq.Kill();
    }
    // The tween holds the material weakly, so a late update after OnDestroy has released it does
    // nothing instead of keeping it alive.
    std::weak_ptr<platform::Material> target = material_;
    _shineSeq = platform::Tweens::Value(*this, 0, 1, duration,
                                        [target](float v) {
                                            if (auto m = target.lock())
                                                m->SetFloat(ShineLocation, v);
                                        })
                    .SetEase(platform::Ease::Linear)
                    .SetLoops(-1, platform::LoopType::Restart);
}

}  // namespace game
