// The template part of the player: the arm from the ring's centre, the player's glowing
// disc at its end with its collider, the shield round it and the tap and fail bursts.
#pragma once

namespace platform {
class Transform;
}

namespace game {

class PlayerController;

struct PlayerView {
    static constexpr float kPlayerRadius = 0.2f;  // world units
    static constexpr int kArmOrder = 24;
    static PlayerController* Build(platform::Transform* parent);
};

}  // namespace game
