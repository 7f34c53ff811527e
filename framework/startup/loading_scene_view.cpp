/*
 * Builds the loading scene's object tree in code: the injection context, a scaled canvas with the
 * handler on it, and under it the background, logo, progress bar and label. Small helpers create
 * the elements, and Build() then hands the fill image to the ProgressBar and the label to the
 * handler. Those links have to be set before the components awake or start, so Build() is meant to
 * run as a scene's builder. Elements created later are drawn over earlier siblings, so the order
 * of creation is also the order of the layers.
 */
#include "framework/startup/loading_scene_view.h"

#include "framework/startup/loading_scene_handler.h"
#include "framework/startup/progress_bar.h"
#include "framework/startup/progress_bar_shine_effect.h"
#include "platform/core/game_object.h"
#include "platform/di/scene_context.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace framework {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vector2;

constexpr Color32 kLogo{255, 176, 46, 235};
constexpr Color32 kShine{255, 255, 255, 110};
constexpr int kUiLayer = 5;

RectTransform* Element(const char* name, platform::Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(kUiLayer);
    auto* rt = RectTransform::Of(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Fills its parent: the anchors span the parent's corners and the zero size adds nothing, so the
// element follows the parent's size.
RectTransform* Stretched(const char* name, platform::Transform* parent) {
    RectTransform* rt = Element(name, parent, {0, 0}, {0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    return rt;
}

// Turns off raycasts because these images are decoration and should not catch touches.
Image* Picture(RectTransform* rt, Color32 colour) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(colour.ToColor());
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void LoadingSceneView::Build(const std::string& sceneToLoad) {
    // Injects the handler from the application container.
    GameObject::Create("SceneContext")->AddComponent<platform::SceneContext>();

    GameObject* root = GameObject::Create("LoadingCanvas");
    root->SetLayer(kUiLayer);
    RectTransform::Of(root);
    auto* scaler = root->AddComponent<platform::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // Weighs width and height equally when the screen's shape differs from 1080 x 1920.
    scaler->SetMatchWidthOrHeight(0.5f);
    root->AddComponent<platform::Canvas>()->SetRenderMode(platform::RenderMode::ScreenSpaceOverlay);
    // Sits on the root together with the handler, which fades it; one alpha there covers the whole
    // screen.
    root->AddComponent<platform::CanvasGroup>();
    auto* handler = root->AddComponent<LoadingSceneHandler>();
    handler->sceneToLoad = sceneToLoad;

    Picture(Stretched("Background", root->transform()), kBackground);

    Image* logo = Picture(Element("Logo", root->transform(), {0, 260}, {380, 380}), kLogo);
    logo->SetSprite("ring");

    RectTransform* bar =
        Element("ProgressBar", root->transform(), {0, kBarY}, {kBarWidth, kBarHeight});
    Picture(bar, kBarBack);
    // The ProgressBar sits on the bar's background, while the image it fills is the child created
    // next.
    auto* progressBar = bar->gameObject()->AddComponent<ProgressBar>();
    Image* fill = Picture(Stretched("Fill", bar->transform()), kBarFill);
    // The fill keeps its full rectangle and is revealed from the left by its fill amount, so
    // progress never resizes it.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(platform::FillMethod::Horizontal);
    fill->SetFillOrigin(static_cast<int>(platform::FillOrigin::Left));
    progressBar->filler = fill;

    // The shine sweeps inside the bar only.
    RectTransform* mask = Stretched("ShineMask", bar->transform());
    mask->gameObject()->AddComponent<platform::RectMask>();
    // Placed near the bar's left end: the bar reaches from -420 to 420, and the shine at -320 with
    // a width of 120 covers -380 to -260.
    Image* shine =
        Picture(Element("Shine", mask->transform(), {-320, 0}, {120, kBarHeight}), kShine);
    shine->SetSprite("glow");
    shine->gameObject()->AddComponent<ProgressBarShineEffect>();

    RectTransform* label =
        Element("LoadingText", root->transform(), {0, kLabelY}, {960, kLabelHeight});
    auto* text = label->gameObject()->AddComponent<platform::Text>();
    text->SetFontSize(46);
    text->SetColor(kLabel.ToColor());
    text->SetAlignment(platform::HorizontalAlignment::Center, platform::VerticalAlignment::Middle);
    // Keeps a long step name on one line, since the label's box is one line high.
    text->SetWordWrapping(false);
    text->SetRaycastTarget(false);
    handler->loadingText = text;
}

}  // namespace framework
