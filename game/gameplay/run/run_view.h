// The run's scene content: the camera and the stage, and the run controller's template
// (ring, arm and player, targets' manager, score board, play icon, gem pick-ups,
// confetti and the level's canvas) with its installer.
#pragma once

#include "platform/core/template.h"

namespace platform {
class Transform;
}

namespace game {

class FeverBarController;
class ProgressBarController;

struct RunView {
    static constexpr const char* kHandlerName = "EndlessLevelHandler";
    static constexpr const char* kHudName = "RunHud";
    // The camera sits above the ring's centre, so the ring stands a little low on the
    // screen and the score has room above it.
    static constexpr float kCameraY = 0.5f;
    static constexpr float kScoreBoardY = 3.3f;
    static constexpr float kProgressBarY = 820;  // design units from the centre
    static constexpr float kFeverBarY = -850;
    static constexpr float kHeaderHintY = -470;  // the level's header hint, under the ring

    // The camera and the stage behind the ring.
    static void BuildStage();
    static platform::Template HandlerTemplate();
    // STAND-IN until the in-run menu hosts them: a canvas with the two bars, known to
    // the run as the in-run menu's view.
    static void BuildHud();
    // The stage and the bars; the level service brings the controller.
    static void BuildScene();
};

}  // namespace game
