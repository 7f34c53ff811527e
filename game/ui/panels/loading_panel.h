// The full-screen panel shown while scenes load behind it. Its images show the loading
// sprite and colour of the settings asset; it is drawn above its siblings while it
// appears and disappears, and switches its own camera, when it has one, with it.
#pragma once

#include "game/foundation/scenes/i_loading_screen.h"
#include "game/ui/panels/base_panel.h"
#include "platform/core/object.h"

namespace platform {
class Camera;
class Image;
}  // namespace platform

namespace game {

class LoadingPanel : public BasePanel, public ILoadingScreen {
  public:
    bool IsLoadingScreenVisible() const override { return IsVisible(); }
    bool IsLoadingScreenAppearing() const override { return IsAppearing(); }
    bool IsLoadingScreenDisappearing() const override { return IsDisappearing(); }
    void ShowLoadingScreen() override { Appear(); }
    void HideLoadingScreen() override { Disappear(); }

    platform::Ref<platform::Image> loadingImage;
    platform::Ref<platform::Image> coloredLoadingImage;
    platform::Ref<platform::Camera> tempCamera;  // may be unset

  protected:
    void OnEnable() override;
    void PreAppear() override;
    void PostDisappear() override;
};

}  // namespace game
