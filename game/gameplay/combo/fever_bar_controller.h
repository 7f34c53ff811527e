// The fever bar of the in-run menu: follows the combo meter every frame and switches
// to its fever look while the meter is full or fever runs.
#pragma once

#include <memory>
#include <vector>

#include "game/gameplay/combo/combo_sprites.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/di/signal_bus.h"

namespace platform {
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

class GameModeHandler;

class FeverBarController final : public platform::Component {
  public:
    // The marker is placed from the bar's centre: an empty bar puts it at x = -481, a full one at
    // 961 - 481 = 480.
    static constexpr float kBarWidth = 961;
    static constexpr float kBarLeft = 481;
    // Looks are indexes into comboSpritesList, so the fever look needs at least three entries.
    // Entry 1 is not chosen by this class.
    static constexpr int kNormalLook = 0;
    static constexpr int kFeverLook = 2;

    void Init(std::shared_ptr<GameModeHandler> handler, std::shared_ptr<platform::SignalBus> bus);

    std::vector<ComboSprites> comboSpritesList;
    // The widgets are borrowed pointers: this class does not delete them, and one left null is
    // skipped.
    platform::Image* fillBar = nullptr;
    platform::RectTransform* fillAmountIndicator = nullptr;
    platform::Image* icon = nullptr;
    platform::Image* textBG = nullptr;
    platform::Image* background = nullptr;
    platform::Image* feverImage = nullptr;
    platform::Image* rushImage = nullptr;
    ComboLook normalTextBG, feverTextBG, normalIcon, feverIcon;
    platform::Color textFeverColor{1, 0.9f, 0.35f, 1};
    platform::Color textNormalColor{1, 1, 1, 1};
    platform::Text* rushText = nullptr;

    bool CanFill() const { return canFill; }
    bool IsInFeverMode() const { return _isInFeverMode; }
    int CurrentLook() const { return _currentID; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    // An index outside the list changes nothing, so an empty list leaves the widgets as they were
    // built.
    void ApplyLook(int index);
    void OnFeverStarted();
    void OnFeverEnded();
    void Unsubscribe();

    bool canFill = false;
    std::shared_ptr<GameModeHandler> gameModeHandler;
    std::shared_ptr<platform::SignalBus> signalBus;
    // Follows the signals alone, which keeps the fever look on while the meter drains below full.
    bool _isInFeverMode = false;
    int _currentID = 0;
    platform::Connection startSubscription_, endSubscription_;
};

}  // namespace game
