// The run displays' builders: the fever bar and the level progress bar of the in-run
// menu, and the in-world score board above the ring.
#pragma once

namespace platform {
class Transform;
}

namespace game {

class FeverBarController;
class ProgressBarController;
class ScoreBoard;

struct ComboView {
    static constexpr float kBarWidth = 961;
    // A bar 961 wide at the design position (from the parent's centre).
    static ProgressBarController* BuildProgressBar(platform::Transform* parent, float y);
    static FeverBarController* BuildFeverBar(platform::Transform* parent, float y);
    // World units: the score above the ring at the height.
    static ScoreBoard* BuildScoreBoard(platform::Transform* parent, float y);
};

}  // namespace game
