// Test support for the UI tests: a fresh world with a screen size, a root canvas scaled
// to the design resolution, and helpers that place elements and tap them.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform::testing {

// Builds UI objects in the test world and feeds pointer input straight to the world's EventSystem.
// MakeCanvas gives the root, MakeGraphic and Place put elements under it, and Tap, Down, MoveTo
// and Up send events at screen positions. Those four share one clock, now_, which the helpers move
// forward themselves, so the times an event carries depend on the calls made and not on real time.
class UiTest : public WorldTest {
  public:
    void SetScreen(int w, int h) {
        world().App().screenWidth = w;
        world().App().screenHeight = h;
    }

    // The scaler is added and given its match value before the Canvas is added, so the canvas
    // starts with both already in place.
    Canvas* MakeCanvas(std::string name = "Canvas", float match = 0) {
        auto* go = GameObject::Create(std::move(name));
        RectTransform::Of(go);
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->SetMatchWidthOrHeight(match);
        return go->AddComponent<Canvas>();
    }

    // An element anchored and sized in its parent; pivot in the centre.
    static RectTransform* Place(GameObject* go, Transform* parent, Vector2 anchoredPos,
                                Vector2 size, Vector2 anchor = {0.5f, 0.5f}) {
        // MakeGraphic has already created the object under its parent, so this is skipped there. A
        // null parent leaves the object where it is.
        if (parent && go->transform()->parent() != parent)
            go->transform()->SetParent(parent, false);
        auto* rt = RectTransform::Of(go);
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(anchoredPos);
        return rt;
    }

    template <class G = Graphic>
    G* MakeGraphic(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        auto* go = GameObject::Create(name, parent);
        Place(go, parent, pos, size);
        return go->AddComponent<G>();
    }

    // The screen rectangle of an element (bounds of its corners in pixels).
    static Rect ScreenRect(RectTransform* rt) {
        // Corners 0 and 2 are taken as opposite ones. Min and abs keep the size positive whichever
        // way the mapping turns them: (300, 200) and (100, 50) give position (100, 50) and size
        // 200 by 150.
        auto c = rt->LocalCorners();
        Vector2 a = rt->LocalPointToScreenPoint({c[0].x, c[0].y});
        Vector2 b = rt->LocalPointToScreenPoint({c[2].x, c[2].y});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    EventSystem& events() { return world().Service<EventSystem>(); }
    double now_ = 0;
    // Returns whether the press was taken; the result of the release is dropped. From 0, two taps
    // press at 0 and 0.10 and release at 0.05 and 0.15.
    bool Tap(Vector2 p, int finger = 0) {
        bool took = events().ProcessPointer(PointerPhase::Down, p, finger, now_);
        now_ += 0.05;
        events().ProcessPointer(PointerPhase::Up, p, finger, now_);
        now_ += 0.05;
        return took;
    }
    // Leaves the clock alone, while MoveTo and Up first step it by a sixtieth: Down, MoveTo, Up
    // from 0 are sent at 0, 1/60 and 2/60.
    bool Down(Vector2 p, int finger = 0) {
        return events().ProcessPointer(PointerPhase::Down, p, finger, now_);
    }
    bool MoveTo(Vector2 p, int finger = 0) {
        now_ += 1.0 / 60;
        return events().ProcessPointer(PointerPhase::Move, p, finger, now_);
    }
    bool Up(Vector2 p, int finger = 0) {
        now_ += 1.0 / 60;
        return events().ProcessPointer(PointerPhase::Up, p, finger, now_);
    }
    GameObject* Top(Vector2 p) { return events().RaycastTop(p); }
};

}  // namespace platform::testing
