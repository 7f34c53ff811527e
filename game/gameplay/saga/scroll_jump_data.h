// How the level road scrolls to a cell: where in the view the cell lands, how long an
// animated jump takes, and the kind of the last jump.
#pragma once

#include <functional>

namespace platform {
class RecyclingList;
}

namespace game {

struct ScrollJumpData {
    enum class TweenType { Immediate, Linear };
    enum class LoopDirection { Closest, Up, Down };

    bool isJumping = false;
    std::function<void()> OnJumpComplete;
    float speed = 0.6f;
    // 0 puts the cell at the view's top edge, 1 at its bottom edge.
    float scrollOffset = 0.45f;
    // Used instead while the player is on level number 0, low in the view.
    float startedScrollOffset = 0.75f;
    float scrollOffsetForJumpButton = 0.45f;
    // Which point of the cell goes there: 0 its top, 1 its bottom.
    float cellOffset = 0.5f;
    LoopDirection dir = LoopDirection::Closest;
    TweenType tweenType = TweenType::Immediate;

    // Scrolls the list to the data index; currentLevelNumber picks the offset.
    void Jump(platform::RecyclingList& scroller, int id, bool isImmediately,
              int currentLevelNumber);
    void JumpButton(platform::RecyclingList& scroller, int id, bool isImmediately,
                    int currentLevelNumber) {
        Jump(scroller, id, isImmediately, currentLevelNumber);
    }

  private:
    float baseScrollOffset = -1;  // the authored offset, kept once a start offset replaced it
};

}  // namespace game
