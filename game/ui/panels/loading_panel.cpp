#include "game/ui/panels/loading_panel.h"

#include "game/foundation/services/kesto.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace game {

void LoadingPanel::OnEnable() {
    BasePanel::OnEnable();
    const std::shared_ptr<KestoSettings>& settings = Kesto::Settings();
    if (!settings)
        return;
    // No sprite named keeps the images' own sprites; the tint applies either way. An
    // unknown sprite name is logged by the image, which keeps the sprite it has.
    const bool hasSprite = !settings->LoadingSprite().empty();
    if (platform::Image* image = loadingImage.Get(); image && hasSprite)
        image->SetSprite(settings->LoadingSprite());
    if (platform::Image* image = coloredLoadingImage.Get()) {
        if (hasSprite)
            image->SetSprite(settings->LoadingSprite());
        image->SetColor(settings->LoadingColor());
    }
}

void LoadingPanel::PreAppear() {
    BasePanel::PreAppear();
    transform()->SetAsLastSibling();
    if (platform::Camera* camera = tempCamera.Get())
        camera->gameObject()->SetActive(true);
}

void LoadingPanel::PostDisappear() {
    BasePanel::PostDisappear();
    transform()->SetAsLastSibling();
    if (platform::Camera* camera = tempCamera.Get())
        camera->gameObject()->SetActive(false);
}

}  // namespace game
