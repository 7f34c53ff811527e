// The in-run menu's run displays as the run sees them: the menu (above gameplay)
// registers itself here when it starts and leaves when it goes.
#pragma once

namespace game {

class FeverBarController;
class ProgressBarController;

class IGamePlayMenuView {
  public:
    virtual ~IGamePlayMenuView() = default;
    virtual ProgressBarController* ProgressBar() = 0;
    virtual FeverBarController* FeverBar() = 0;

    // The registered menu view, or none.
    static IGamePlayMenuView* Current();
    static void Register(IGamePlayMenuView* view);
    static void Unregister(IGamePlayMenuView* view);
};

}  // namespace game
