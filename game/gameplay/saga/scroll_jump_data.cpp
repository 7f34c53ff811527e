/*
 * Starts a scroll to a cell and keeps isJumping set until the list reports the end, then calls
 * OnJumpComplete.
 */
#include "game/gameplay/saga/scroll_jump_data.h"

#include "platform/ui/recycling_list.h"

namespace game {

void ScrollJumpData::Jump(platform::RecyclingList& scroller, int id, bool isImmediately,
                          int currentLevelNumber) {
    isJumping = true;
    // Saves the authored offset once, before a start offset can overwrite it.
    if (baseScrollOffset < 0)
        baseScrollOffset = scrollOffset;
    const float offset = currentLevelNumber == 0 ? startedScrollOffset : baseScrollOffset;
    scrollOffset = offset;
    tweenType = isImmediately ? TweenType::Immediate : TweenType::Linear;
    // Captures this, so the struct must stay in place until the jump ends.
    std::function<void()> done = [this] {
        isJumping = false;
        if (OnJumpComplete)
            OnJumpComplete();
    };
    scroller.JumpToDataIndex(id, offset, cellOffset, platform::Ease::Linear,
                             isImmediately ? 0.0f : speed, std::move(done));
}

}  // namespace game
