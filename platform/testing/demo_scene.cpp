/*
 * Builds the demo objects and, beside each one, records the colours a screenshot of them must
 * show. The cameras come first, because world points become screen pixels through the main camera;
 * the ring, star and text then add their checks to one shared list. Check() later walks that list
 * against a picture, scaling positions from the screen size noted at construction. The checks stay
 * with the DemoScene object, while the game objects live in the world.
 */
#include "platform/testing/demo_scene.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/pixel_image.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"

namespace platform {
namespace {
// Used as a bit number: 1 << 5 is the UI camera's whole mask, and the main camera takes its
// complement, so no layer is drawn by both.
constexpr int kUiLayer = 5;
constexpr Vector3 kRingCenter{0, 2.5f, 0};
// Degrees, matched by index with kArcColors.
constexpr float kArcRotations[4] = {0, 90, 180, 270};
}  // namespace

// The size is read once. Check() divides by it, so the application's screen size must be set
// before this object is made.
DemoScene::DemoScene()
    : screenWidth_(Application::screenWidth()), screenHeight_(Application::screenHeight()) {}

void DemoScene::AddCameras() {
    GameObject* mainGo = GameObject::Create("Main Camera");
    mainGo->SetTag("MainCamera");
    mainGo->transform()->SetPosition({0, 0, -10});
    main_ = mainGo->AddComponent<Camera>();
    main_->SetOrthographicSize(9.6f);  // 100 px a unit on the 1920-high design screen
    main_->SetBackgroundColor(kBackground.ToColor());
    main_->SetCullingMask(~(1 << kUiLayer));

    GameObject* uiGo = GameObject::Create("UI Camera");
    uiGo->SetTag("UICamera");
    uiGo->SetLayer(kUiLayer);
    uiGo->transform()->SetPosition({0, 0, -10});
    ui_ = uiGo->AddComponent<Camera>();
    ui_->SetRenderType(CameraRenderType::Overlay);
    // Clearing would wipe what the main camera has drawn beneath.
    ui_->SetClearFlags(CameraClearFlags::Nothing);
    ui_->SetCullingMask(1 << kUiLayer);
    // The same size keeps a world unit equally large on screen in both cameras.
    ui_->SetOrthographicSize(main_->orthographicSize());
    main_->cameraStack().push_back(ui_);

    Expect("background corner", {8, 8}, kBackground, 8);
}

void DemoScene::AddRingOfArcs() {
    GameObject* ring = GameObject::Create("Ring");
    ring->transform()->SetPosition(kRingCenter);
    auto* road = ring->AddComponent<SpriteRenderer>();
    road->SetSprite("ring");
    road->SetColor({0.35f, 0.37f, 0.42f, 1});
    // Taken back from the renderer and converted to bytes, so the check follows the colour set
    // above.
    Color32 roadColor = Color32::FromColor(road->color());
    // Halfway across the band, as far as possible from both edges, where blended pixels would
    // spoil the match.
    float mid = (SpriteAtlas::kRingOuterRadius + SpriteAtlas::kRingInnerRadius) / 2;
    for (int i = 0; i < 4; ++i) {
        // A child of the ring with no offset of its own, so its rotation swings the arc around the
        // ring's centre.
        GameObject* pivot = GameObject::Create(fmt::format("Target {}", i), ring->transform());
        pivot->transform()->SetLocalRotation(kArcRotations[i]);
        auto* arc = pivot->AddComponent<SpriteRenderer>();
        arc->SetSprite("arc_60");
        arc->SetColor(kArcColors[i].ToColor());
        // Raised above the road sprite, which covers the same band.
        arc->SetSortingOrder(1);
        // The middle and both ends: a turned arc must follow the ring all along.
        for (float offset : {0.0f, -24.0f, 24.0f}) {
            // An unturned arc has its middle at 90 degrees, the top of the ring. For i = 1 and
            // offset -24 the angle is 90 + 90 - 24 = 156 degrees.
            float a = (90 + kArcRotations[i] + offset) * kDeg2Rad;
            ExpectWorld(fmt::format("arc {} at {} degrees", i, offset),
                        kRingCenter + Vector3{std::cos(a) * mid, std::sin(a) * mid, 0},
                        kArcColors[i]);
        }
    }
    // 135 degrees lies midway between the middles of arc 0 (90) and arc 1 (180), where the bare
    // road must show.
    float gap = (90 + 45) * kDeg2Rad;
    ExpectWorld("ring between arcs",
                kRingCenter + Vector3{std::cos(gap) * mid, std::sin(gap) * mid, 0}, roadColor);
    // The ring is hollow, so its centre must show the background, within a tighter tolerance than
    // the default.
    ExpectWorld("ring centre", kRingCenter, kBackground, 8);
}

void DemoScene::AddSprite() {
    GameObject* go = GameObject::Create("Star");
    go->transform()->SetPosition({0, -2.8f, 0});
    go->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite("star");
    sr->SetColor(kSpriteColor.ToColor());
    // The check sits on the object's own position, a point its scaling does not move.
    ExpectWorld("star", {0, -2.8f, 0}, kSpriteColor);
}

void DemoScene::AddWorldText() {
    text_ = GameObject::Create("Title");
    text_->transform()->SetPosition({0, -5.5f, 0});
    auto* t = text_->AddComponent<WorldText>();
    t->SetText("KESTO");
    t->SetFontSize(1.4f);
    t->SetFontStyle(FontStyle::Bold);
    t->SetColor(kTextColor.ToColor());
    // Without cameras the text is still created, but its box can't be projected and no check is
    // recorded.
    if (!main_)
        return;
    // Read after the text, size and style are set, since the box depends on them.
    Bounds b = t->bounds();
    Vector3 lo = main_->WorldToScreenPoint(b.min()), hi = main_->WorldToScreenPoint(b.max());
    int x0 = static_cast<int>(lo.x), y0 = static_cast<int>(lo.y);
    // The region must hold a twentieth of its area in text colour, but no less than 50 pixels: a
    // 400 x 100 box needs 2000, and boxes under 1000 pixels fall back to 50.
    int w = static_cast<int>(hi.x - lo.x), h = static_cast<int>(hi.y - lo.y);
    // Letters cover a good part of their box; a missing font leaves it empty.
    ExpectRegion("world text", x0, y0, w, h, kTextColor, std::max(50, w * h / 20), 40);
    ExpectWorld("left of the text", {b.min().x - 0.5f, b.center.y, 0}, kBackground, 8);
}

// AddCameras() has to run first: the later parts record their checks through main_ and skip them
// silently while it is null.
void DemoScene::BuildWorld() {
    AddCameras();
    AddRingOfArcs();
    AddSprite();
    AddWorldText();
}

// Leaves width and height at 0, which is how Check() tells a single point from a region.
void DemoScene::Expect(std::string what, Vector2 p, Color32 color, int tolerance) {
    ExpectedPixel e;
    e.what = std::move(what);
    e.x = static_cast<int>(std::lround(p.x));
    e.y = static_cast<int>(std::lround(p.y));
    e.color = color;
    e.tolerance = tolerance;
    expected_.push_back(e);
}

// Projects at the moment of the call, so moving the camera or the object afterwards leaves the
// recorded pixel behind.
void DemoScene::ExpectWorld(std::string what, Vector3 world, Color32 color, int tolerance) {
    if (!main_)
        return;
    Vector3 s = main_->WorldToScreenPoint(world);
    Expect(std::move(what), {s.x, s.y}, color, tolerance);
}

void DemoScene::ExpectRegion(std::string what, int x, int y, int width, int height, Color32 color,
                             int minCount, int tolerance) {
    ExpectedPixel e;
    e.what = std::move(what);
    e.x = x;
    e.y = y;
    e.width = width;
    e.height = height;
    e.color = color;
    e.minCount = minCount;
    e.tolerance = tolerance;
    expected_.push_back(e);
}

// Returns an empty list when everything matches. An empty picture gives one message and stops
// there, before any pixel is read.
std::vector<std::string> DemoScene::Check(const PixelImage& image) const {
    std::vector<std::string> failures;
    if (image.empty()) {
        failures.push_back("the picture is empty");
        return failures;
    }
    // The cast avoids integer division: a 540-wide picture of a 1080-wide screen gives 0.5, and a
    // point at x = 8 is looked up at 4.
    float kx = static_cast<float>(image.width()) / screenWidth_;
    float ky = static_cast<float>(image.height()) / screenHeight_;
    for (const auto& e : expected_) {
        int x = static_cast<int>(e.x * kx), y = static_cast<int>(e.y * ky);
        if (e.width <= 0 || e.height <= 0) {
            Color32 got = image.PixelAtScreen(x, y);
            if (Color32::Distance(got, e.color) > e.tolerance)
                failures.push_back(fmt::format("{} at ({}, {}): expected #{} got #{}", e.what, x, y,
                                               e.color.ToHex(true), got.ToHex(true)));
            continue;
        }
        int w = static_cast<int>(e.width * kx), h = static_cast<int>(e.height * ky);
        int count = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (Color32::Distance(image.PixelAtScreen(px, py), e.color) <= e.tolerance)
                    ++count;
        // A count grows with area, hence both factors: at half size 2000 wanted pixels become 500.
        // The floor of 1 below keeps a tiny picture from passing with no match at all.
        int need = static_cast<int>(e.minCount * kx * ky);
        if (count < std::max(need, 1))
            failures.push_back(
                fmt::format("{} in ({}, {}, {} x {}): {} pixels of #{}, expected at least {}",
                            e.what, x, y, w, h, count, e.color.ToHex(true), std::max(need, 1)));
    }
    return failures;
}

SceneDef DemoScene::Definition() {
    // The DemoScene is a local that goes away once the scene is built, and its checks go with it.
    // A test that wants Check() has to keep a DemoScene of its own.
    return {"RenderDemo", "RenderDemo", [] {
                DemoScene demo;
                demo.BuildWorld();
            }};
}

}  // namespace platform
