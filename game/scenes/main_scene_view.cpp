/*
 * Assembles the main scene in one construction bracket: core services, the camera service, then
 * one canvas that carries the panel service, the loading panel and the feedback service. The same
 * dependencies go to the core services and to each of the camera, panel and feedback services.
 * Nothing built here is meant to run before the bracket closes, so references and templates can be
 * filled in step by step.
 */
#include "game/scenes/main_scene_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/foundation/services/core_services.h"
#include "game/gameplay/camera/camera_service.h"
#include "game/gameplay/camera/canvas_camera_handler.h"
#include "game/gameplay/feedback/emoji_feedback.h"
#include "game/gameplay/feedback/feedback_service.h"
#include "game/gameplay/feedback/feedback_view.h"
#include "game/gameplay/feedback/text_feedback.h"
#include "game/gameplay/feedback/toast_feedback.h"
#include "game/gameplay/targets/target_pool_service.h"
#include "game/ui/panels/base_panel.h"
#include "game/ui/panels/loading_panel.h"
#include "game/ui/panels/mask_fade_panel_extension.h"
#include "game/ui/panels/panel_service.h"
#include "platform/core/world.h"

namespace game {
namespace {

using namespace scene_view;

// The full-screen loading panel: a background and the loading sprite twice, plain and
// tinted, animated by the loading mask.
void BuildLoadingPanel(platform::Transform* canvas) {
    platform::RectTransform* rect = Stretched("LoadingPanel", canvas);
    platform::GameObject* go = rect->gameObject();
    auto* mask = go->AddComponent<MaskFadePanelExtension>();
    mask->backgroundImage =
        Picture(Stretched("Background", go->transform()), MainSceneView::kLoadingBackground);
    const platform::Vector2 size{MainSceneView::kLoadingImageSize,
                                 MainSceneView::kLoadingImageSize};
    // Both loading images share one size and centre, so the tinted copy, created second, lies
    // exactly over the plain one.
    mask->loadingImage = Picture(Element("LoadingImage", go->transform(), {0, 0}, size),
                                 {255, 255, 255, 255}, MainSceneView::kFallbackLoadingSprite);
    mask->coloredLoadingImage =
        Picture(Element("ColoredLoadingImage", go->transform(), {0, 0}, size), {255, 255, 255, 255},
                MainSceneView::kFallbackLoadingSprite);
    // Hidden until the first appear fades them in.
    mask->backgroundImage->SetAlpha(0);
    mask->coloredLoadingImage->SetAlpha(0);
    auto* panel = BasePanel::AddTo<LoadingPanel>(go);
    // Panel and mask hold the same two image objects, so whatever one of them does to an image
    // shows for the other as well.
    panel->loadingImage = mask->loadingImage;
    panel->coloredLoadingImage = mask->coloredLoadingImage;
}

}  // namespace

void MainSceneView::Build(const ServiceDependencies& dependencies) {
    platform::World& world = platform::World::Current();
    // Everything up to EndConstruction is set up as one batch. A component added outside it could
    // come alive before its dependencies arrive.
    world.BeginConstruction();
    BuildCoreServices(dependencies);
    // The cameras of every scene are found through it; it lives as long as the main scene.
    platform::GameObject::Create("CameraService")
        ->AddComponent<CameraService>()
        ->InjectDependencies(dependencies);

    platform::GameObject* canvas = ScreenCanvas(kPanelCanvasName, kPanelSortingOrder);
    canvas->AddComponent<PanelService>()->InjectDependencies(dependencies);
    canvas->AddComponent<CanvasCameraHandler>();
    BuildLoadingPanel(canvas->transform());
    auto* feedbacks = canvas->AddComponent<FeedbackService>();
    feedbacks->InjectDependencies(dependencies);
    // The templates are assigned after the component is added but still before EndConstruction, so
    // the feedback service has its list when it comes alive.
    feedbacks->feedbackTemplates = {
        PanelTemplate::Of<ToastFeedback>(FeedbackView::ToastTemplate()),
        PanelTemplate::Of<TextFeedback>(FeedbackView::TextBadgeTemplate()),
        PanelTemplate::Of<EmojiFeedback>(FeedbackView::EmojiBadgeTemplate())};
    world.EndConstruction();
}

}  // namespace game
