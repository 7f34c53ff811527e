/*
 * Turns constant colour palettes into themes and builds the background object that shows them. A
 * palette passes through Make, which fills the colour table and asks Gradient for the sky sprite.
 * Themes and gradients sit in function-local statics, made on first use and kept to the program's
 * end, so the references and sprite pointers handed out stay usable during play. BuildBackground
 * starts its layers on the default theme's sky, which makes the standard themes if nothing has
 * asked for them yet.
 */
#include "game/gameplay/themes/theme_view.h"

#include <map>
#include <memory>
#include <string>

#include "game/gameplay/themes/background_handler.h"
#include "game/gameplay/themes/sprite_changer.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"

namespace game {

namespace {

using platform::Color;

// Source colours of one theme, as red, green, blue and alpha from 0 to 1. In the palettes below,
// inner repeats the road's colour at low alpha, so a change to road needs the same change in
// inner.
struct Palette {
    const char* name;
    Color top, bottom;  // background
    Color road, inner, glow, best, target, score;
};

// Each theme: a dark-to-darker (or, for fever, bright) sky, a ring a few steps lighter
// than the sky, a glow of the ring's hue, and arcs in the complementary accent.
constexpr Palette kNight{"Night",
                         {0.13f, 0.11f, 0.29f, 1},
                         {0.08f, 0.05f, 0.22f, 1},
                         {0.27f, 0.29f, 0.62f, 1},
                         {0.27f, 0.29f, 0.62f, 0.22f},
                         {0.45f, 0.55f, 1.0f, 0.22f},
                         {0.70f, 0.72f, 0.95f, 1},
                         {1.0f, 0.38f, 0.45f, 1},
                         {0.97f, 0.96f, 1.0f, 1}};
constexpr Palette kLagoon{"Lagoon",
                          {0.04f, 0.27f, 0.36f, 1},
                          {0.02f, 0.12f, 0.21f, 1},
                          {0.10f, 0.50f, 0.58f, 1},
                          {0.10f, 0.50f, 0.58f, 0.22f},
                          {0.35f, 0.95f, 0.90f, 0.22f},
                          {0.66f, 0.92f, 0.94f, 1},
                          {1.0f, 0.76f, 0.28f, 1},
                          {0.95f, 1.0f, 1.0f, 1}};
constexpr Palette kSunset{"Sunset",
                          {0.42f, 0.14f, 0.34f, 1},
                          {0.19f, 0.05f, 0.22f, 1},
                          {0.66f, 0.27f, 0.50f, 1},
                          {0.66f, 0.27f, 0.50f, 0.22f},
                          {1.0f, 0.55f, 0.62f, 0.22f},
                          {1.0f, 0.80f, 0.86f, 1},
                          {0.32f, 0.92f, 0.80f, 1},
                          {1.0f, 0.97f, 0.95f, 1}};
constexpr Palette kForest{"Forest",
                          {0.09f, 0.28f, 0.19f, 1},
                          {0.03f, 0.13f, 0.10f, 1},
                          {0.20f, 0.50f, 0.33f, 1},
                          {0.20f, 0.50f, 0.33f, 0.22f},
                          {0.55f, 1.0f, 0.62f, 0.22f},
                          {0.78f, 0.95f, 0.80f, 1},
                          {1.0f, 0.47f, 0.58f, 1},
                          {0.96f, 1.0f, 0.96f, 1}};
// The contrast is reversed here: ring, best text and score are darker than the sky, because light
// ones would fade into the bright pink.
constexpr Palette kFever{"Fever",
                         {1.0f, 0.45f, 0.64f, 1},
                         {0.80f, 0.18f, 0.48f, 1},
                         {0.52f, 0.07f, 0.33f, 1},
                         {0.52f, 0.07f, 0.33f, 0.25f},
                         {1.0f, 0.90f, 0.55f, 0.30f},
                         {0.36f, 0.04f, 0.22f, 1},
                         {1.0f, 0.80f, 0.20f, 1},
                         {0.22f, 0.02f, 0.13f, 1}};
constexpr Palette kEndless{"Endless",
                           {0.17f, 0.09f, 0.37f, 1},
                           {0.06f, 0.04f, 0.16f, 1},
                           {0.40f, 0.25f, 0.72f, 1},
                           {0.40f, 0.25f, 0.72f, 0.22f},
                           {0.72f, 0.52f, 1.0f, 0.22f},
                           {0.80f, 0.74f, 1.0f, 1},
                           {0.30f, 0.90f, 1.0f, 1},
                           {0.98f, 0.96f, 1.0f, 1}};

// The palette's name becomes both the theme's name and its gradient's cache key, so two palettes
// sharing a name would also share the first one's sky.
Theme Make(const Palette& p) {
    Theme theme;
    theme.name = p.name;
    theme.colorDefinitions = {
        {ColorType::Road, p.road},           {ColorType::InnerShadow, p.inner},
        {ColorType::DropDownShadow, p.glow}, {ColorType::BestText, p.best},
        {ColorType::Target, p.target},       {ColorType::Score, p.score}};
    // The theme only borrows this sprite; Gradient's cache owns it, so copies of a theme can share
    // the pointer.
    theme.backGroundSprite = ThemeView::Gradient(p.name, p.top, p.bottom);
    return theme;
}

constexpr int kGradientWidth = 8;
constexpr int kGradientHeight = 256;
// At 32 pixels per unit the 8 x 256 texture makes a sprite 0.25 units wide and 8 high before
// scaling.
constexpr float kGradientPixelsPerUnit = 32;

}  // namespace

const ThemeSettings& ThemeView::StandardThemes() {
    // Initialised once, on the first call, even if threads race for it; later calls return the
    // same object.
    static const ThemeSettings settings = [] {
        ThemeSettings s;
        // The order matters: a theme index selects from this list, and the first entry is also the
        // default theme. Reordering changes which levels get which look.
        s.themes = {Make(kNight), Make(kLagoon), Make(kSunset), Make(kForest)};
        s.feverTheme = Make(kFever);
        s.endlessTheme = Make(kEndless);
        return s;
    }();
    return settings;
}

const Theme& ThemeView::DefaultTheme() {
    // front() needs a non-empty list, so at least one level theme must stay in StandardThemes.
    return StandardThemes().themes.front();
}

const platform::Sprite* ThemeView::Gradient(const char* name, platform::Color top,
                                            platform::Color bottom) {
    // The sprite is built on a raw pointer to the texture, so the two are kept together. Members
    // are destroyed in reverse order, so the sprite goes before its texture.
    struct Made {
        std::unique_ptr<platform::Texture2D> texture;
        std::unique_ptr<platform::Sprite> sprite;
    };
    static std::map<std::string, Made> made;
    // Only the name is in the key. A second call with the same name and other colours returns the
    // first gradient unchanged.
    const std::string key = std::string("Gradient.") + name;
    auto found = made.find(key);
    if (found != made.end())
        return found->second.sprite.get();
    auto texture = std::make_unique<platform::Texture2D>(key, kGradientWidth, kGradientHeight);
    auto& pixels = texture->MutablePixels();
    // Row 0 gets top and row 255 gets bottom exactly, because the division is by height minus one.
    for (int y = 0; y < kGradientHeight; ++y) {
        // Smoothstep: most of the change in the middle of the screen, calm at the edges.
        float t = static_cast<float>(y) / (kGradientHeight - 1);
        // For example, 0.25 becomes 0.0625 * 2.5 = 0.156, 0.5 stays 0.5 and 0.75 becomes 0.844.
        t = t * t * (3 - 2 * t);
        const platform::Color32 c = platform::Color32::FromColor(Color::Lerp(top, bottom, t));
        for (int x = 0; x < kGradientWidth; ++x)
            pixels[static_cast<std::size_t>(y * kGradientWidth + x)] = c;
    }
    texture->MarkChanged();
    auto sprite =
        std::make_unique<platform::Sprite>(key, texture.get(),
                                           platform::Rect{0, 0, static_cast<float>(kGradientWidth),
                                                          static_cast<float>(kGradientHeight)},
                                           kGradientPixelsPerUnit);
    // Taken before the move below empties the local pointer; the sprite itself stays at the same
    // address.
    const platform::Sprite* result = sprite.get();
    made.emplace(key, Made{std::move(texture), std::move(sprite)});
    return result;
}

BackgroundHandler* ThemeView::BuildBackground(platform::Transform* parent) {
    platform::GameObject* root = platform::GameObject::Create("Background", parent);
    // In front of the camera, at the stage's depth.
    root->transform()->SetLocalPosition({0, 0, 15});
    // Filled while inactive, so it first enables with its layers in place.
    root->SetActive(false);
    const Theme& first = DefaultTheme();
    auto* background = root->AddComponent<BackgroundHandler>();
    // Front comes first, so backGrounds[0] is the front layer and backGrounds[1] the back one.
    for (int order : {BackgroundHandler::kFrontOrder, BackgroundHandler::kBackOrder}) {
        platform::GameObject* layer = platform::GameObject::Create(
            order == BackgroundHandler::kFrontOrder ? "Front" : "Back", root->transform());
        auto* r = layer->AddComponent<platform::SpriteRenderer>();
        r->SetSprite(first.backGroundSprite);
        r->SetSortingOrder(order);
        // The back layer draws only while a cross-fade runs.
        r->SetEnabled(order == BackgroundHandler::kFrontOrder);
        background->backGrounds.emplace_back(layer->AddComponent<SpriteChanger>());
    }
    platform::GameObject* plate = platform::GameObject::Create("GreenScreen", root->transform());
    auto* plateRenderer = plate->AddComponent<platform::SpriteRenderer>();
    // Equal ends give a plain white sprite, cached under its own name like the skies.
    plateRenderer->SetSprite(Gradient("Plain", Color::White(), Color::White()));
    // One order lower than the back layer, so the plate sorts behind both gradients.
    plateRenderer->SetSortingOrder(BackgroundHandler::kBackOrder - 1);
    // Switched off on its own object, so activating the root below does not show it.
    plate->SetActive(false);
    background->greenScreen = plateRenderer;
    root->SetActive(true);
    return background;
}

}  // namespace game
