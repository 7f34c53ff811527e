/*
 * Builds the run's scene in code. BuildStage makes the camera and the still dial, and BuildHud a
 * canvas with the progress and fever bars; BuildScene calls both. HandlerTemplate returns a recipe
 * that, when run, creates the root object with the player, score board, targets, gems and confetti
 * and hands these parts to EndlessLevelHandler. The bars are not passed along that way: the HUD
 * registers itself as the current IGamePlayMenuView, where they can be looked up. Most parts start
 * in a RunPalette colour, and many also carry a colour changer with a type for the themes.
 */
#include "game/gameplay/run/run_view.h"

#include <vector>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/arm/player_controller.h"
#include "game/gameplay/arm/player_view.h"
#include "game/gameplay/camera/canvas_camera_handler.h"
#include "game/gameplay/combo/combo_view.h"
#include "game/gameplay/combo/fever_bar_controller.h"
#include "game/gameplay/combo/progress_bar_controller.h"
#include "game/gameplay/combo/score_board.h"
#include "game/gameplay/feedback/score_feedback.h"
#include "game/gameplay/letters/letter_manager.h"
#include "game/gameplay/level_canvas/level_canvas_handler.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "game/gameplay/run/game_play_installer.h"
#include "game/gameplay/run/i_game_play_menu_view.h"
#include "game/gameplay/run/run_palette.h"
#include "game/gameplay/targets/kesto_spawner.h"
#include "game/gameplay/targets/sprite_kesto.h"
#include "game/gameplay/targets/target_manager.h"
#include "game/gameplay/targets/targets_view.h"
#include "game/gameplay/themes/graphic_color_changer.h"
#include "game/gameplay/themes/sprite_color_changer.h"
#include "game/gameplay/themes/text_color_changer.h"
#include "game/gameplay/themes/theme_view.h"
#include "game/ui/tutorial/header_text_tutorial_position.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/di/game_object_context.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/font.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {
namespace {

using platform::Color;
using platform::GameObject;

// A null parent makes a top-level object. Position and scale are local, so under a scaled parent
// they shrink or grow with it.
platform::SpriteRenderer* Sprite(GameObject* parent, const char* name, const char* sprite,
                                 Color color, int order, platform::Vector3 position = {},
                                 float scale = 1) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->SetSprite(platform::SpriteAtlas::Get(sprite));
    r->SetColor(color);
    r->SetSortingOrder(order);
    return r;
}

// The type names the theme colour this renderer stands for; the colour set by Sprite is only where
// it starts.
void Themed(platform::SpriteRenderer* renderer, ColorType type) {
    renderer->gameObject()->AddComponent<SpriteColorChanger>()->type = type;
}

void Themed(platform::WorldText* text, ColorType type) {
    text->gameObject()->AddComponent<TextColorChanger>()->type = type;
}

// Despite its name, spread is the emitter's rotation in degrees; the width of the cone is the
// fixed spreadAngle below.
platform::ParticleSystem* Confetti(GameObject* parent, const char* name, float x, float spread) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->transform()->SetLocalPosition({x, -3.9f, 0});
    go->transform()->SetLocalRotation(spread);
    auto* particles = go->AddComponent<platform::ParticleSystem>();
    particles->SetSprite(platform::SpriteAtlas::Get("square"));
    particles->SetSortingOrder(50);
    auto& s = particles->settings();
    s.duration = 1.2f;
    s.startLifetime = 1.6f;
    s.startSpeed = 7.5f;
    s.startSize = 0.14f;
    s.startSizeRandom = 0.5f;
    s.gravityModifier = 0.55f;
    s.spreadAngle = 40;
    // Sixty pieces at the start and forty more after 0.15 seconds, 100 for each emitter.
    s.bursts = {{0, 60}, {0.15f, 40}};
    s.startColor = {1, 0.85f, 0.35f, 1};
    return particles;
}

// The in-run bars until the in-run menu hosts them.
class RunHud final : public platform::Component, public IGamePlayMenuView {
  public:
    // Both stay null until BuildHud has added this component and built the bars, so a reader of
    // the registered view has to allow for null.
    ProgressBarController* progress = nullptr;
    FeverBarController* fever = nullptr;
    ProgressBarController* ProgressBar() override { return progress; }
    FeverBarController* FeverBar() override { return fever; }

  protected:
    // Registration lasts from Awake to OnDestroy, which keeps the raw pointer from outliving this
    // component. If another view has registered meanwhile, leaving does not disturb it.
    void Awake() override { IGamePlayMenuView::Register(this); }
    void OnDestroy() override { IGamePlayMenuView::Unregister(this); }
};

// Pairs a name with a factory: each run of the lambda makes a fresh gem, and building the template
// itself creates no object.
platform::Template GemTemplate() {
    return {"Kesto", [] {
                GameObject* gem = GameObject::Create("Kesto");
                Sprite(gem, "Glow", "glow", RunPalette::kGem.WithAlpha(0.6f),
                       TargetsView::kPickupOrder, {}, 0.55f);
                // One order above its glow, so the halo stays behind the gem.
                Sprite(gem, "Gem", "gem", RunPalette::kGem, TargetsView::kPickupOrder + 1, {},
                       0.5f);
                auto* collider = gem->AddComponent<platform::CircleCollider2D>();
                // A trigger reports overlaps without pushing bodies apart, so the gem does not
                // block what touches it.
                collider->SetIsTrigger(true);
                collider->SetRadius(0.3f);
                gem->AddComponent<SpriteKesto>();
                return gem;
            }};
}

// The "+N" of each score change, standing upright beside the player's disc.
void BuildScoreFeedback(GameObject* root, PlayerController* player) {
    // A child of the root and not of the arm, so the arm's turning does not tilt the text; the
    // anchor set below says which transform it belongs beside.
    GameObject* go = GameObject::Create("ScoreFeedback", root->transform());
    auto* text = go->AddComponent<platform::WorldText>();
    text->SetText("");
    text->SetFontSize(0.55f);
    text->SetFontStyle(platform::FontStyle::Bold);
    // Starts empty and fully transparent, so nothing shows before the first score change.
    text->SetColor(RunPalette::kText.WithAlpha(0));
    text->SetHorizontalAlignment(platform::HorizontalAlignment::Center);
    text->SetVerticalAlignment(platform::VerticalAlignment::Middle);
    text->SetSortingOrder(45);
    auto* feedback = go->AddComponent<ScoreFeedback>();
    feedback->feedbackText = text;
    feedback->anchor = player->Visual();
}

// The level's own canvas: where its header hint shows (in the free band under the ring),
// faded out with the level's UI when the run ends.
void BuildLevelCanvas(GameObject* root) {
    using namespace scene_view;
    // Given 11 against the HUD's 10, which keeps the two canvases in a fixed order.
    GameObject* canvas = ScreenCanvas("LevelCanvas", 11, root->transform());
    // A group's alpha applies to everything beneath it, so the canvas can fade as a whole without
    // touching each element.
    canvas->AddComponent<platform::CanvasGroup>();
    canvas->AddComponent<CanvasCameraHandler>();
    Element("HeaderTextPosition", canvas->transform(), {0, RunView::kHeaderHintY}, {10, 10})
        ->gameObject()
        ->AddComponent<HeaderTextTutorialPosition>();
    canvas->AddComponent<LevelCanvasHandler>();
}

}  // namespace

// Sorting orders are shared by hand across this file: the glow has 2, the dial 3, the play icon 35
// and its glyph 36, the score feedback 45 and the confetti 50. A new sprite needs a number that
// fits between its neighbours.
void RunView::BuildStage() {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // Ten units back from the sprites, which lie at depth 0. The height kCameraY shifts the ring,
    // centred on the world's origin, away from the middle of the screen; code that turns world
    // points into pixels has to subtract it.
    cameraObject->transform()->SetPosition({0, kCameraY, -10});
    auto* camera = cameraObject->AddComponent<platform::Camera>();
    camera->SetBackgroundColor(RunPalette::kBackgroundBottom);
    // The theme's gradient rides with the camera, so it fills the view at every zoom.
    ThemeView::BuildBackground(cameraObject->transform());

    GameObject* stage = GameObject::Create("Stage");
    // A soft light behind the ring over the sky (a wider wash costs more fill than the
    // frame budget allows on the software renderer).
    Themed(Sprite(stage, "RingGlow", "glow", RunPalette::kRingGlow.WithAlpha(0.22f), 2, {0, 0, 0},
                  5.2f),
           ColorType::DropDownShadow);
    Themed(Sprite(stage, "Ring", "ring", RunPalette::kRing, 3), ColorType::Road);
    // A faint inner track and disc: the arm's sweep reads as a dial.
    Themed(Sprite(stage, "InnerTrack", "ring", RunPalette::kRing.WithAlpha(0.22f), 3, {}, 0.78f),
           ColorType::InnerShadow);
    Themed(Sprite(stage, "Centre", "circle", RunPalette::kRing.WithAlpha(0.22f), 3, {}, 2.2f),
           ColorType::InnerShadow);
}

// Returns a recipe only; the objects below come into being when the template is run, with the
// order of the steps as written.
platform::Template RunView::HandlerTemplate() {
    return {
        kHandlerName, [] {
            GameObject* root = GameObject::Create(kHandlerName);
            // The context and the installer share the root, and the installer is handed over
            // explicitly. EndlessLevelHandler has to be added to this same object as well, because
            // the installer binds it from there.
            auto* context = root->AddComponent<platform::GameObjectContext>();
            auto* installer = root->AddComponent<GamePlayInstaller>();
            context->AddInstaller(installer);

            PlayerController* player = PlayerView::Build(root->transform());

            GameObject* icon = GameObject::Create("PlayIcon", root->transform());
            auto* playIcon = icon->AddComponent<platform::SpriteRenderer>();
            playIcon->SetSprite(platform::SpriteAtlas::Get("circle"));
            playIcon->SetColor(RunPalette::kPlayer);
            playIcon->SetSortingOrder(35);
            icon->transform()->SetLocalScale({0.75f, 0.75f, 1});
            GameObject* glyph = GameObject::Create("Glyph", icon->transform());
            // The offset is in the icon's scaled space: 0.06 * 0.75 puts the glyph 0.045 world
            // units right of the disc's centre.
            glyph->transform()->SetLocalPosition({0.06f, 0, 0});
            auto* triangle = glyph->AddComponent<platform::WorldText>();
            // Written as escaped UTF-8 bytes, so the glyph does not depend on the encoding of the
            // source file.
            triangle->SetText("\xE2\x96\xB6");
            triangle->SetFontSize(0.8f);
            triangle->SetColor(RunPalette::kBackgroundTop);
            triangle->SetHorizontalAlignment(platform::HorizontalAlignment::Center);
            triangle->SetVerticalAlignment(platform::VerticalAlignment::Middle);
            triangle->SetSortingOrder(36);

            ScoreBoard* board = ComboView::BuildScoreBoard(root->transform(), kScoreBoardY);
            Themed(board->targetText, ColorType::BestText);
            Themed(board->scoreText, ColorType::Score);
            BuildScoreFeedback(root, player);
            BuildLevelCanvas(root);

            GameObject::Create("LetterManager", root->transform())->AddComponent<LetterManager>();
            GameObject* targets = GameObject::Create("TargetManager", root->transform());
            auto* manager = targets->AddComponent<TargetManager>();

            GameObject* spawnerObject = GameObject::Create("KestoSpawner", root->transform());
            auto* spawner = spawnerObject->AddComponent<KestoSpawner>();
            // Has to be set for the spawner to have a gem to make; it receives the recipe, not a
            // finished object.
            spawner->kestoTemplate = GemTemplate();

            // The two emitters mirror each other in position and tilt: -2.6 with -25, and 2.6 with
            // 25.
            std::vector<platform::ParticleSystem*> confetti{
                Confetti(root, "ConfettiLeft", -2.6f, -25),
                Confetti(root, "ConfettiRight", 2.6f, 25)};

            // Comes last because SetSceneParts takes pointers to parts that must already exist.
            // The confetti list is moved into the call, so it must not be used afterwards. A
            // further part for the handler would have to be created above this point.
            auto* handler = root->AddComponent<EndlessLevelHandler>();
            handler->SetSceneParts(player, playIcon, spawner, std::move(confetti), board, manager);
            return root;
        }};
}

// The HUD is a canvas of its own, outside the handler's template, so it is not a child of the
// run's root.
void RunView::BuildHud() {
    using namespace scene_view;
    GameObject* canvas = ScreenCanvas(kHudName, 10);
    canvas->AddComponent<CanvasCameraHandler>();
    auto* hud = canvas->AddComponent<RunHud>();
    hud->progress = ComboView::BuildProgressBar(canvas->transform(), kProgressBarY);
    // The level's progress fills in the arcs' colour over a track of the dial's shade.
    if (platform::Image* fill = hud->progress->fillBar) {
        fill->gameObject()->AddComponent<GraphicColorChanger>()->type = ColorType::Target;
        // The track is found as the parent of the fill, so this relies on how the progress bar is
        // nested. Without a fill or a parent the colours stay as built.
        if (platform::Transform* track = fill->transform()->parent())
            track->gameObject()->AddComponent<GraphicColorChanger>()->type = ColorType::InnerShadow;
    }
    hud->fever = ComboView::BuildFeverBar(canvas->transform(), kFeverBarY);
}

// Leaves out the run's root object, which comes from HandlerTemplate.
void RunView::BuildScene() {
    BuildStage();
    BuildHud();
}

}  // namespace game
