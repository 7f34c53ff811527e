/*
 * Fills in a wheel slice's picture and amount and plays its winning burst. Parts that are not set
 * are skipped, so a slice with some of its views missing still works.
 */
#include "game/meta/wheels/wheel_piece_controller.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/render/particle_system.h"

namespace game {

void WheelPieceController::InjectTexture(const std::string& wheelPieceSprite,
                                         const std::string& amountText) {
    // An empty name keeps the current picture, while the amount below is still updated.
    if (m_imageIcon && !wheelPieceSprite.empty()) {
        m_imageIcon->SetSprite(wheelPieceSprite);
        m_imageIcon->SetPreserveAspect(true);
    }
    if (TextWheelPiece)
        TextWheelPiece->SetText(amountText);
}

void WheelPieceController::PlayParticle(int index) {
    // The range is tested first, so the lookup never sees a bad index. An empty template counts as
    // no burst.
    if (index < 0 || index >= static_cast<int>(particleImages.size()) ||
        !particleImages[static_cast<std::size_t>(index)]) {
        platform::Log::Warningf("[Wheel Piece] No burst {0} on {1}.", index, name());
        return;
    }
    // Without a picture the burst goes under the slice itself.
    platform::Transform* parent = m_imageIcon ? m_imageIcon->transform() : transform();
    platform::GameObject* burst =
        platform::Instantiate(particleImages[static_cast<std::size_t>(index)], parent);
    if (!burst)
        return;
    burst->transform()->SetLocalPosition({0, 0, 0});
    // One burst may hold several particle systems, and each is started.
    for (auto* system : burst->GetComponentsInChildren<platform::ParticleSystem>())
        system->Play();
}

}  // namespace game
