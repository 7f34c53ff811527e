/*
 * Builds a small canvas with a bar, a label and a button, then records with the demo which colours
 * must show at which screen positions. The widgets are made first, a forced layout pass follows,
 * and only then are positions measured, because the checks depend on final rectangles and laid-out
 * glyphs. Points given as fractions of a rectangle serve for flat areas, and pixel boxes around
 * glyphs serve for text and the gem.
 */
#include "platform/testing/ui_demo.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/testing/demo_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

RectTransform* Element(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = RectTransform::Of(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// Takes a point as fractions of the element's own rectangle, so 0.5, 0.5 is its middle whatever
// its pivot, and larger fy is higher up.
Vector2 Screen(RectTransform* rt, float fx, float fy) {
    Rect r = rt->rect();
    return rt->LocalPointToScreenPoint({r.x + r.width * fx, r.y + r.height * fy});
}

// Pixels of a screen box, for region checks.
struct Box {
    int x, y, w, h;
};
// Projects two opposite corners and takes the smaller coordinate on each axis, so the box stays
// valid if the projection flips an axis. Corners (10.6, 40.2) and (30.9, 20.5) give x 10, y 20, w
// 20, h 19.
Box ScreenBox(RectTransform* rt, Rect local) {
    Vector2 a = rt->LocalPointToScreenPoint({local.xMin(), local.yMin()});
    Vector2 b = rt->LocalPointToScreenPoint({local.xMax(), local.yMax()});
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    return {x0, y0, static_cast<int>(std::fabs(b.x - a.x)), static_cast<int>(std::fabs(b.y - a.y))};
}

}  // namespace

void UiDemo::AddTo(DemoScene& demo) {
    auto* go = GameObject::Create("Demo Canvas");
    go->SetLayer(5);
    RectTransform::Of(go);
    go->AddComponent<CanvasScaler>();
    auto* canvas = go->AddComponent<Canvas>();
    // Without a UI camera the canvas keeps its default render mode.
    if (Camera* cam = demo.uiCamera()) {
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(cam);
    }
    Transform* root = go->transform();

    // A bar 60 % full, near the top.
    RectTransform* bar = Element("Bar", root, {0, 800}, {700, 60});
    bar->gameObject()->AddComponent<Image>()->SetColor(kBarBack.ToColor());
    RectTransform* fill = Element("Fill", bar->transform(), {0, 0}, {0, 0});
    // The anchors span the parent, so the zero size passed to Element means no difference from the
    // bar's size, and the fill amount then acts on the full width.
    fill->SetAnchors({0, 0}, {1, 1});
    auto* filler = fill->gameObject()->AddComponent<Image>();
    filler->SetColor(kBarFill.ToColor());
    filler->SetType(Image::Type::Filled);
    filler->SetFillMethod(FillMethod::Horizontal);
    filler->SetFillOrigin(static_cast<int>(FillOrigin::Left));
    filler->SetFillAmount(kBarFillAmount);

    // A label with an inline gem.
    RectTransform* label = Element("Label", root, {0, 620}, {600, 120});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetText("<sprite=2> x3");
    text->SetFontSize(110);
    text->SetFontStyle(FontStyle::Bold);
    text->SetColor(kLabel.ToColor());
    text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);

    // A button with its caption, near the bottom.
    RectTransform* buttonRect = Element("Button", root, {0, -760}, {420, 150});
    auto* face = buttonRect->gameObject()->AddComponent<Image>();
    face->SetSprite("rounded_box");
    face->SetType(Image::Type::Sliced);
    face->SetColor(kButton.ToColor());
    buttonRect->gameObject()->AddComponent<Button>();
    RectTransform* caption = Element("Caption", buttonRect->transform(), {0, 0}, {0, 0});
    caption->SetAnchors({0, 0}, {1, 1});
    auto* captionText = caption->gameObject()->AddComponent<Text>();
    captionText->SetText("PLAY");
    captionText->SetFontSize(64);
    captionText->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    // The caption covers the whole button, so it is kept out of raycasts and leaves the hit to the
    // face behind it.
    captionText->SetRaycastTarget(false);

    // Must come after the last widget change and before the first measurement below.
    World::Current().Service<UiSystem>().UpdateLayout(true);
    // With a fill of 0.6 the probes sit at 0.3 and 0.8 of the width, the middles of the filled and
    // the empty part, well away from the edge between them.
    demo.Expect("bar fill", Screen(bar, kBarFillAmount * 0.5f, 0.5f), kBarFill);
    demo.Expect("bar beyond the fill", Screen(bar, (1 + kBarFillAmount) * 0.5f, 0.5f), kBarBack);
    demo.Expect("button face", Screen(buttonRect, 0.08f, 0.5f), kButton);
    demo.Expect("button middle above the caption", Screen(buttonRect, 0.5f, 0.9f), kButton);

    // Glyph and sprite boxes come from the laid-out text (text units from the top-left).
    auto layout = text->Layout();
    Rect r = label->rect();
    // A zero width means no such glyph was found, and its check is then skipped. The gem takes the
    // last sprite, the letters the non-sprite glyph with the largest box.
    Box letters{0, 0, 0, 0}, gem{0, 0, 0, 0};
    int letterArea = 0;
    for (const auto& g : layout->glyphs) {
        Rect q{r.xMin() + g.quad.x, r.yMax() + g.quad.y, g.quad.width, g.quad.height};
        Box b = ScreenBox(label, q);
        if (g.sprite) {
            gem = b;
        } else if (b.w * b.h > letterArea) {
            letters = b;
            letterArea = b.w * b.h;
        }
    }
    if (gem.w > 0)
        demo.ExpectRegion("inline gem", gem.x, gem.y, gem.w, gem.h, {235, 235, 235, 255},
                          gem.w * gem.h / 8, 60);
    // The count grows with the box but has a floor: a 20 by 30 box asks for 60, a 10 by 10 box for
    // 20 rather than 10.
    if (letters.w > 0)
        demo.ExpectRegion("label letters", letters.x, letters.y, letters.w, letters.h, kLabel,
                          std::max(20, letters.w * letters.h / 10), 40);
    for (const auto& g : captionText->Layout()->glyphs) {
        Rect cr = caption->rect();
        Box b = ScreenBox(
            caption, {cr.xMin() + g.quad.x, cr.yMax() + g.quad.y, g.quad.width, g.quad.height});
        demo.ExpectRegion("caption letter", b.x, b.y, b.w, b.h, {255, 255, 255, 255},
                          std::max(5, b.w * b.h / 10), 40);
        // The first glyph is enough to check the caption.
        break;
    }
}

SceneDef UiDemo::Definition() {
    return {"UiDemo", "UiDemo", [] {
                DemoScene demo;
                // The world has to be built first, since AddTo asks the demo for its UI camera.
                demo.BuildWorld();
                AddTo(demo);
            }};
}

}  // namespace platform
