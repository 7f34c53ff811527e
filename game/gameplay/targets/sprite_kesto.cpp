/*
 * Turns a touch by the player's arm into one gem in the run wallet, with sound and haptics, then
 * destroys the pick-up.
 */
#include "game/gameplay/targets/sprite_kesto.h"

#include "game/gameplay/arm/player_controller.h"
#include "game/gameplay/run/i_run_wallet.h"
#include "game/gameplay/run/run_feedback.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"

namespace game {

void SpriteKesto::OnTriggerEnter2D(platform::Collider2D* other) {
    // Once Destroy has been requested, a further contact is ignored, so one gem is not credited
    // twice.
    if (!other || IsDestroyRequested() || !other->GetComponentInParent<PlayerController>())
        return;
    RunFeedback::Sound("KestoReach");
    platform::Vector2 from{0, 0};
    if (platform::Camera* camera = platform::Camera::main()) {
        platform::Vector3 screen = camera->WorldToScreenPoint(transform()->position());
        // Measured from the middle of the view: with 1080 pixels of width, screen x 810 gives 270.
        // Without a main camera it stays at the middle, (0, 0).
        from = {screen.x - static_cast<float>(camera->pixelWidth()) * 0.5f,
                screen.y - static_cast<float>(camera->pixelHeight()) * 0.5f};
    }
    RunFeedback::Haptic(sdk::HapticPreset::RigidImpact);
    RunWallet::Current().Add(IRunWallet::kGems, 1, from, 1);
    platform::Destroy(gameObject());
}

}  // namespace game
