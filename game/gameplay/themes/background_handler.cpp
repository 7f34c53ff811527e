/*
 * Fits the background to the camera and fades between pictures using two layers that trade places.
 * OnEnable measures the first layer and finds the camera, and Start then uses both to set the
 * scale. A fade puts the new picture on the back layer, makes the front one transparent and swaps
 * their sorting orders, so a layer's role is its current order and not its place in the list.
 * fadesRunning_ is shared by overlapping fades and decides when the hidden layer may stop drawing.
 */
#include "game/gameplay/themes/background_handler.h"

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/camera/camera_tags.h"
#include "platform/async/tasks.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/tween/tweens.h"

namespace game {

void BackgroundHandler::OnEnable() {
    // Cleared first, so that a missing layer or picture leaves a zero size, which AdjustScale
    // rejects before dividing by it.
    currentSize = {};
    if (!backGrounds.empty())
        if (SpriteChanger* first = backGrounds.front().Get())
            if (auto* r = first->SpriteRenderer(); r && r->sprite())
                currentSize = r->sprite()->worldSize();
    camera = platform::Camera::FindByTag(CameraTags::kMainCamera, true);
    SetGreenScreenStatus();
}

void BackgroundHandler::Start() {
    AdjustScale();
}

void BackgroundHandler::AdjustScale() {
    // Back to 1 first, so that each early return below leaves a known scale and not that of an
    // earlier call.
    transform()->SetLocalScale({1, 1, 1});
    auto* cam = camera.Get();
    if (!cam || currentSize.x <= 0 || currentSize.y <= 0) {
        platform::Log::Warning(
            "BackgroundHandler: no camera or no background picture to size; left at scale 1");
        return;
    }
    const float size = cam->orthographicSize();
    const float width = static_cast<float>(platform::Application::screenWidth());
    const float height = static_cast<float>(platform::Application::screenHeight());
    if (height <= 0) {
        platform::Log::Warning("BackgroundHandler: the screen has no height; left at scale 1");
        return;
    }
    // The orthographic size is half the view's height. With size 8 on a 1080 by 1920 screen the
    // view is 16 high and 16 / 1920 * 1080 = 9 wide, so a picture of 4.5 by 8 gets scale 2 on both
    // axes. The axes are scaled separately, so the picture may be stretched.
    targetSize = {(2 * size / height * width) / currentSize.x, 2 * size / currentSize.y,
                  transform()->localScale().z};
    transform()->SetLocalScale(targetSize);
}

// Works in one direction: with the mode off, or with no data service, it returns without touching
// the objects.
void BackgroundHandler::SetGreenScreenStatus() {
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    if (!data || !data->IsGreenScreen())
        return;
    if (auto* plate = greenScreen.Get()) {
        plate->gameObject()->SetActive(true);
        plate->SetColor(data->GreenScreenColor());
    }
    for (const auto& go : objectsToTurnOff)
        if (go)
            go->SetActive(false);
    for (const auto& layer : backGrounds)
        if (layer)
            layer->gameObject()->SetActive(false);
}

SpriteChanger* BackgroundHandler::LayerAt(int sortingOrder) const {
    for (const auto& layer : backGrounds) {
        SpriteChanger* changer = layer.Get();
        if (!changer)
            continue;
        auto* r = changer->SpriteRenderer();
        if (r && r->sortingOrder() == sortingOrder)
            return changer;
    }
    return nullptr;
}

void BackgroundHandler::SetBackground(const platform::Sprite* sprite, float duration) {
    SetBackGroundAsync(platform::Ref<BackgroundHandler>(this), sprite, duration).Forget();
}

// Static with a counted-on Ref in place of `this`, because the component may be destroyed while
// the coroutine is suspended. The Refs are tested again after the waits before they are used.
platform::Task<void> BackgroundHandler::SetBackGroundAsync(platform::Ref<BackgroundHandler> self,
                                                           const platform::Sprite* sprite,
                                                           float duration) {
    if (!self)
        co_return;
    // Both layers are found before anything changes, so a missing one leaves the picture, the
    // counter and the renderers untouched.
    platform::Ref<SpriteChanger> back = self->LayerAt(kBackOrder);
    platform::Ref<SpriteChanger> front = self->LayerAt(kFrontOrder);
    if (!back || !front) {
        platform::Log::Warning(
            "BackgroundHandler: needs one layer at sorting order -1 and one at -2; the "
            "picture is left as it is");
        co_return;
    }
    back->SetSprite(sprite);
    // Only a running fade draws the back layer: a full-screen picture hidden behind another
    // costs a whole screen of fill for nothing.
    ++self->fadesRunning_;
    back->SpriteRenderer()->SetEnabled(true);
    if (duration > 0) {
        platform::Tween fade = front->FadeSpriteByTween(0, duration);
        platform::Task<bool> wait = fade.WaitForCompletion();
        co_await wait;
    } else {
        front->FadeSprite(0);
    }
    {
        platform::WaitAwaiter frame = platform::Tasks::NextFrame();
        co_await frame;
    }
    // If a layer is gone but the handler lives, the count must still be given back; otherwise it
    // would never reach 0 and later fades would leave the hidden layer drawing.
    if (!back || !front || !self) {
        if (self)
            --self->fadesRunning_;
        co_return;
    }
    // The front layer is transparent by now, so exchanging the orders changes nothing on screen.
    back->SpriteRenderer()->SetSortingOrder(kFrontOrder);
    front->SpriteRenderer()->SetSortingOrder(kBackOrder);
    {
        platform::WaitAwaiter frame = platform::Tasks::NextFrame();
        co_await frame;
    }
    if (!self)
        co_return;
    --self->fadesRunning_;
    if (front) {
        // Opaque again only once it lies behind, ready to be faded out when it next becomes the
        // front.
        front->FadeSprite(1);
        // Another fade may still need the back layer, so only the last one to finish switches it
        // off. The layer is looked up afresh because the roles may have changed meanwhile.
        if (self->fadesRunning_ == 0)
            if (SpriteChanger* behind = self->LayerAt(kBackOrder))
                behind->SpriteRenderer()->SetEnabled(false);
    }
}

}  // namespace game
