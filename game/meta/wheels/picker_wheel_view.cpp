/*
 * Builds the prize wheel's objects in code, back to front: halo and rim, the disc, the rim lights,
 * the hub and the pointer. What hangs under WheelCircle turns with it, while the rest is parented
 * to the root and stays still. Build then adds a PickerWheel to the root and hands it the parents,
 * templates, lights, colours and pictures it works with. Wedges, dividers and slices are described
 * by templates, each wrapping a function that creates one object, and Build itself places none of
 * them on the disc.
 */
#include "game/meta/wheels/picker_wheel_view.h"

#include <cmath>
#include <memory>
#include <utility>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_atlas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;
using platform::Vector2;
using scene_view::Element;

// 340 units. Positions are measured from the wheel's centre, so y = kRadius is the top edge of the
// disc.
constexpr float kRadius = PickerWheelView::kDiameter / 2;
constexpr Color32 kRimDark{120, 40, 20};
constexpr Color32 kDisc{60, 30, 90};

// A full circle drawn as a pie that opens clockwise from the top. Neither its fill amount nor its
// colour is set here. At 672 units across it leaves a 4-unit edge of the disc's face showing.
platform::Template WedgeTemplate() {
    return {"Wedge", [] {
                platform::GameObject* go = platform::GameObject::Create("Wedge");
                auto* rt = platform::RectTransform::Of(go);
                rt->SetSizeDelta({PickerWheelView::kDiameter - 8, PickerWheelView::kDiameter - 8});
                auto* image = go->AddComponent<platform::Image>();
                image->SetSprite("circle");
                image->SetType(platform::Image::Type::Filled);
                image->SetFillMethod(platform::FillMethod::Radial360);
                image->SetFillOrigin(static_cast<int>(platform::RadialOrigin::Top));
                image->SetFillClockwise(true);
                // The wedge is decoration and must not catch touches.
                image->SetRaycastTarget(false);
                return go;
            }};
}

// The object is as tall as the disc and shares its centre, so turning it swings the bar around the
// hub.
platform::Template LineTemplate() {
    return {"Line", [] {
                platform::GameObject* go = platform::GameObject::Create("Line");
                platform::RectTransform::Of(go)->SetSizeDelta({10, PickerWheelView::kDiameter});
                // Centred at 210 and 260 long, the bar runs from 80 to 340 units out. Its inner
                // end lies just under the hub, whose radius is 83, and its outer end meets the
                // disc's edge.
                ui_kit::RoundedBox(go->transform(), "Bar", {0, kRadius / 2 + 40},
                                   {10, kRadius - 80}, {255, 236, 190, 230});
                ui_kit::Icon(go->transform(), "Stud", "circle", {0, kRadius - 24}, {22, 22},
                             palette::kGold);
                return go;
            }};
}

// A burst of sparks of the kind's colour.
platform::Template BurstTemplate(Color32 colour) {
    // The colour is captured by value, since the function can run after BurstTemplate has
    // returned.
    return {"Burst", [colour] {
                platform::GameObject* go = platform::GameObject::Create("Burst");
                platform::RectTransform::Of(go)->SetSizeDelta({10, 10});
                auto* sparks = go->AddComponent<platform::ParticleSystem>();
                sparks->SetStartColor(colour.ToColor());
                sparks->SetSprite(platform::SpriteAtlas::Get("star"));
                platform::ParticleSystem::Settings& burst = sparks->settings();
                burst.drawOnCanvas = true;  // in design units
                burst.bursts = {{0, 18}};
                burst.duration = 0.8f;
                burst.startLifetime = 0.8f;
                // Without gravity the sparks fly straight: 380 units a second for 0.8 seconds is
                // about 304 units, a little less than the disc's radius.
                burst.startSpeed = 380;
                burst.startSize = 30;
                burst.startSizeRandom = 0.4f;
                burst.gravityModifier = 0;
                return go;
            }};
}

// The root covers the whole disc and shares its centre, with the content about 190 units up.
// Turning the root by the slice's angle therefore carries the content to its place and tilts it to
// match.
platform::Template PieceTemplate() {
    return {"Piece", [] {
                platform::GameObject* go = platform::GameObject::Create("Piece");
                platform::RectTransform::Of(go)->SetSizeDelta(
                    {PickerWheelView::kDiameter, PickerWheelView::kDiameter});
                // The first child is the content, sized by the wheel to the slice count.
                platform::RectTransform* content =
                    Element("Content", go->transform(), {0, kRadius * 0.56f}, {144, 213});
                // Up means towards the rim here: the amount is outermost, the kind below it and
                // the icon nearest the hub. Both texts start empty.
                platform::Text* amount = ui_kit::Label(content->transform(), "Amount", {0, 78},
                                                       {150, 60}, "", 50, palette::kText);
                amount->SetOutlineWidth(0.18f);
                amount->SetOutlineColor({0.15f, 0.05f, 0.2f, 1});
                platform::Text* kind = ui_kit::Label(content->transform(), "Kind", {0, 38},
                                                     {150, 30}, "", 24, {255, 255, 255, 220});
                platform::Image* icon = ui_kit::Icon(content->transform(), "Icon", "gem", {0, -40},
                                                     {96, 96}, {255, 255, 255});
                auto* controller = go->AddComponent<WheelPieceController>();
                controller->TextWheelPiece = platform::Ref<platform::Text>(amount);
                controller->m_wheelRewardText = platform::Ref<platform::Text>(kind);
                controller->m_imageIcon = platform::Ref<platform::Image>(icon);
                // The order is that of the kinds in Build's picture table: gem, skin, ticket, key.
                // A slice's particleIndex is its configured kind, so the two lists must stay in
                // step.
                controller->particleImages = {
                    BurstTemplate({80, 210, 255}), BurstTemplate({255, 150, 220}),
                    BurstTemplate({255, 160, 70}), BurstTemplate(palette::kGold)};
                return go;
            }};
}

}  // namespace

// The wheel lives on the root object under the parent, and the caller gets a plain pointer to it.
// Without skin ids the skin kind has an empty picture list.
PickerWheel* PickerWheelView::Build(platform::Transform* parent, Vector2 position,
                                    std::vector<std::string> skinIds) {
    const float d = kDiameter;
    platform::RectTransform* root = Element("PickerWheel", parent, position, {d + 140, d + 200});
    platform::Transform* r = root->transform();

    ui_kit::Icon(r, "Halo", "glow", {0, 0}, {d + 420, d + 420}, {255, 200, 90, 90});
    ui_kit::Icon(r, "Shadow", "circle", {0, -18}, {d + 96, d + 96}, {10, 6, 30, 140});
    // The circles share a centre, so the differences in size are the visible bands: 776 against
    // 700 leaves 38 units of gold, and 700 against 680 leaves 10 of the dark inner rim.
    ui_kit::Icon(r, "Rim", "circle", {0, 0}, {d + 96, d + 96}, palette::kGold);
    ui_kit::Icon(r, "RimShade", "ring", {0, 0}, {d + 96, d + 96}, {230, 150, 40});
    ui_kit::Icon(r, "RimInner", "circle", {0, 0}, {d + 20, d + 20}, kRimDark);

    // The disc that turns: its face, the sectors, the dividers, then the slices' content.
    platform::RectTransform* circle = Element("WheelCircle", r, {0, 0}, {d, d});
    ui_kit::Icon(circle->transform(), "Face", "circle", {0, 0}, {d, d}, kDisc);
    // Separate parents keep the layers whole: any divider lies over all sectors, whichever slice
    // it belongs to. Divider i is looked up as child i of Lines, so nothing else should be placed
    // in there.
    platform::RectTransform* wedges = Element("Wedges", circle->transform(), {0, 0}, {d, d});
    platform::RectTransform* lines = Element("Lines", circle->transform(), {0, 0}, {d, d});
    // A faint gloss over the sectors carries the shine band.
    platform::Image* gloss =
        ui_kit::Icon(circle->transform(), "Gloss", "circle", {0, 0}, {d, d}, {255, 255, 255, 40});
    // A copy of the shared default material, so the colour and width set here do not change other
    // images that use it.
    auto shine = std::make_shared<platform::Material>(*platform::Material::DefaultShine());
    shine->SetColor("_ShineColor", {1, 1, 1, 1});
    shine->SetFloat("_ShineWidth", 0.2f);
    gloss->SetSharedMaterial(shine);
    // Created after the gloss, so the amounts and icons are not veiled by it.
    platform::RectTransform* pieces = Element("Pieces", circle->transform(), {0, 0}, {d, d});
    ui_kit::Icon(circle->transform(), "InnerRing", "ring", {0, 0}, {d * 0.36f, d * 0.36f},
                 {255, 236, 190, 200});

    // Lights round the rim.
    std::vector<platform::Ref<platform::Image>> lights;
    // Eighteen lights stand 20 degrees apart. Sine for x and cosine for y put light 0 at the top
    // and go clockwise: light 1 is at about (127, 348). The radius of 370 is close to the middle
    // of the gold band, which runs from 350 to 388.
    constexpr int kLights = 18;
    for (int i = 0; i < kLights; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kLights;
        const Vector2 at{std::sin(a) * (kRadius + 30), std::cos(a) * (kRadius + 30)};
        ui_kit::Icon(r, "LightGlow", "glow", at, {58, 58}, {255, 230, 140, 150});
        // The lamps go into the list in clockwise order, without their glows, so neighbours in the
        // list are neighbours on the rim.
        lights.emplace_back(ui_kit::Icon(r, "Light", "circle", at, {24, 24}, {255, 240, 170}));
    }

    // The hub.
    ui_kit::Icon(r, "HubShadow", "circle", {0, -8}, {170, 170}, {20, 10, 30, 150});
    // Parented to the root, so the hub and its star stand still while the disc turns beneath them.
    ui_kit::Icon(r, "Hub", "circle", {0, 0}, {166, 166}, palette::kGold);
    ui_kit::Icon(r, "HubInner", "circle", {0, 0}, {128, 128}, {220, 60, 90});
    ui_kit::Icon(r, "HubStar", "star", {0, 2}, {84, 84}, palette::kGold);

    // The pointer above the disc, aimed at the slice that wins.
    ui_kit::RoundedBox(r, "PointerShade", {0, kRadius + 26}, {96, 96}, {150, 30, 50})
        ->transform()
        ->SetLocalRotation(45);
    // A square turned by 45 degrees shows a corner as the tip. Half the diagonal of 84 is about
    // 59, so from a centre at 374 the tip reaches down to about 315, some 25 units inside the
    // disc's edge, less what the rounding trims.
    ui_kit::RoundedBox(r, "Pointer", {0, kRadius + 34}, {84, 84}, palette::kDanger)
        ->transform()
        ->SetLocalRotation(45);
    ui_kit::Icon(r, "PointerCap", "circle", {0, kRadius + 62}, {70, 70}, palette::kGold);
    ui_kit::Icon(r, "PointerDot", "circle", {0, kRadius + 62}, {30, 30}, {255, 250, 230});

    // The fields are still unset at the moment the component is added, so PickerWheel cannot rely
    // on them before Build returns.
    auto* wheel = root->gameObject()->AddComponent<PickerWheel>();
    wheel->wheelCircle = platform::Ref<platform::Transform>(circle->transform());
    // This takes the gloss with the shine material, not the image named Face.
    wheel->circleBg = platform::Ref<platform::Image>(gloss);
    wheel->wedgesParent = platform::Ref<platform::Transform>(wedges->transform());
    wheel->linesParent = platform::Ref<platform::Transform>(lines->transform());
    wheel->wheelPiecesParent = platform::Ref<platform::Transform>(pieces->transform());
    wheel->wedgePrefab = WedgeTemplate();
    wheel->linePrefab = LineTemplate();
    wheel->wheelPiecePrefab = PieceTemplate();
    wheel->rimLights = std::move(lights);
    wheel->sliceColours = {{255, 86, 120}, {255, 170, 50}, {70, 196, 120},
                           {64, 150, 255}, {176, 96, 250}, {255, 120, 60}};
    // An entry's icon index picks from the list of its kind. The gem picture appears twice, which
    // makes both index 0 and index 1 valid for gems.
    wheel->m_wheelPieceSpriteDatas = {
        {WheelPieceType::Gem, {"gem", "gem"}},
        {WheelPieceType::Basic, std::move(skinIds)},
        {WheelPieceType::SkipIt, {"ticket"}},
        {WheelPieceType::Key, {"key"}},
    };
    return wheel;
}

}  // namespace game
