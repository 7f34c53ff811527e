// One closed chest of the key chest: tapped it asks the popup to open it, and it reveals
// what it held (a gem amount or a skin) with a pop-in, after which it takes no more taps.
#pragma once

#include "game/foundation/player/skin_look.h"
#include "game/ui/buttons/base_button.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class ChestButtonHandler final : public platform::Component {
  public:
    static constexpr float kChestOutSeconds = 0.15f;
    static constexpr float kPrizeInSeconds = 0.3f;

    // --- set by the template ---
    platform::Ref<platform::Text> gemText;
    platform::Ref<platform::Image> gemImage;
    platform::Ref<platform::Transform> skinImage;  // the skin is drawn under it
    platform::Ref<platform::Image> chestImage;
    platform::Ref<BaseButton> button;
    platform::Ref<platform::GameObject> skinParticle;

    platform::Sink<ChestButtonHandler*> OnClicked() { return onClicked.GetSink(); }
    void OnButtonClicked();
    // gems -1: the chest held the skin.
    void AssignContents(const SkinLook& skin, int gems);
    bool IsRevealed() const { return isRevealed; }

  protected:
    void Start() override;

  private:
    platform::Signal<ChestButtonHandler*> onClicked;
    bool isRevealed = false;
};

}  // namespace game
