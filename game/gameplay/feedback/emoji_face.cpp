/*
 * Builds an emoji out of child image objects, one per atlas shape. Setting a type removes the
 * previous children and runs a painter over a 200 x 200 design space centred on the face, scaled
 * to the width of the rect. Shapes are added back to front, so the order of the calls in each face
 * decides what covers what.
 */
#include "game/gameplay/feedback/emoji_face.h"

#include <vector>

#include "game/foundation/scenes/scene_view_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {

using platform::Color32;
using platform::Vector2;

// Shapes laid out on a face of 200 x 200 units, scaled to the rect.
class Painter {
  public:
    Painter(platform::Transform* parent, float scale) : parent_(parent), scale_(scale) {}

    // Position and size are in design units and scaled here; the angle is not scaled. The sprite
    // name also names the created object. Raycasts are switched off so the face does not catch
    // pointer input meant for what lies behind it.
    platform::Image* Shape(const char* sprite, Vector2 at, Vector2 size, Color32 colour,
                           float degrees = 0) {
        platform::RectTransform* rect = scene_view::Element(
            sprite, parent_, {at.x * scale_, at.y * scale_}, {size.x * scale_, size.y * scale_});
        rect->transform()->SetLocalRotation(degrees);
        platform::Image* image = scene_view::Picture(rect, colour, sprite);
        image->SetRaycastTarget(false);
        return image;
    }
    void Dot(Vector2 at, float d, Color32 c) { Shape("circle", at, {d, d}, c); }
    // A smile (U) when `up` is false, a frown or a closed eye (n) when true.
    void Curve(const char* arc, Vector2 at, Vector2 size, Color32 c, bool up) {
        // The arc sprites bulge upwards as stored, so a half turn makes the smile.
        Shape(arc, at, size, c, up ? 0 : 180);
    }
    // Two discs form the lobes and a square on its corner forms the point. For s = 46 the discs
    // are about 28.5 across and sit 13.8 either side of the centre, and the tip lies about 25.7
    // below it.
    void Heart(Vector2 at, float s, Color32 c) {
        Dot({at.x - 0.3f * s, at.y + 0.15f * s}, 0.62f * s, c);
        Dot({at.x + 0.3f * s, at.y + 0.15f * s}, 0.62f * s, c);
        Shape("square", {at.x, at.y - 0.12f * s}, {0.62f * s, 0.62f * s}, c, 45);
    }

  private:
    platform::Transform* parent_;
    float scale_;
};

// The switch has no default, so a value outside the enum gives a plain face without features.
void Draw(Painter& p, EmojiType type) {
    const Color32 f = EmojiFace::kFeature;
    const Color32 white{255, 255, 255};
    // The face: a warm rim under a lighter disc, lit from the top.
    p.Dot({0, -5}, 200, EmojiFace::kRim);
    // The disc spans -95 to 99 vertically and the rim -105 to 95, which leaves a 10 unit band of
    // rim showing at the bottom.
    p.Dot({0, 2}, 194, EmojiFace::kSkin);
    p.Shape("glow", {-30, 45}, {110, 90}, {255, 240, 190, 120});
    switch (type) {
        case EmojiType::BeamingFace:
            p.Curve("arc_90", {-40, 28}, {50, 18}, f, true);
            p.Curve("arc_90", {40, 28}, {50, 18}, f, true);
            // The open mouth is drawn first and the teeth over it; both have their top edge at -3.
            p.Shape("circle", {0, -38}, {112, 70}, f);
            p.Shape("rounded_box", {0, -14}, {96, 22}, white);
            break;
        case EmojiType::HeartEyes:
            p.Heart({-40, 22}, 46, EmojiFace::kHeart);
            p.Heart({40, 22}, 46, EmojiFace::kHeart);
            p.Curve("arc_120", {0, -40}, {110, 36}, f, false);
            break;
        case EmojiType::NerdFace:
            p.Dot({-40, 22}, 18, f);
            p.Dot({40, 22}, 18, f);
            p.Shape("ring", {-40, 22}, {64, 64}, f);
            p.Shape("ring", {40, 22}, {64, 64}, f);
            // The bridge: the rings leave a gap from -8 to 8, and its 20 units overlap each ring
            // by 2.
            p.Shape("square", {0, 26}, {20, 7}, f);
            p.Curve("arc_90", {0, -42}, {82, 24}, f, false);
            p.Shape("rounded_box", {0, -52}, {28, 16}, white);
            break;
        case EmojiType::PartyFace:
            p.Curve("arc_90", {-40, 24}, {46, 16}, f, true);
            p.Curve("arc_90", {40, 24}, {46, 16}, f, true);
            p.Curve("arc_120", {0, -38}, {104, 34}, f, false);
            // The star and confetti sit around the edge and partly reach past the 100 unit radius,
            // so this face draws outside its rect.
            p.Shape("star", {62, 88}, {66, 66}, {255, 120, 160}, 12);
            p.Shape("square", {-88, 64}, {16, 16}, {96, 200, 255}, 20);
            p.Shape("square", {92, -30}, {14, 14}, {120, 230, 140}, -15);
            p.Shape("square", {-96, -36}, {14, 14}, {255, 120, 160}, 35);
            break;
        case EmojiType::SmilingFace:
            p.Dot({-40, 22}, 24, f);
            p.Dot({40, 22}, 24, f);
            p.Dot({-62, -16}, 34, {255, 130, 120, 110});
            p.Dot({62, -16}, 34, {255, 130, 120, 110});
            p.Curve("arc_120", {0, -38}, {104, 34}, f, false);
            break;
        case EmojiType::CryingFace:
            p.Dot({-40, 20}, 22, f);
            p.Dot({40, 20}, 22, f);
            p.Curve("arc_90", {0, -50}, {78, 24}, f, true);
            p.Shape("circle", {50, -14}, {22, 30}, EmojiFace::kTear);
            break;
        case EmojiType::RollingEyes:
            p.Dot({-38, 22}, 50, white);
            p.Dot({38, 22}, 50, white);
            // The pupils touch the top of the whites: 36 + 11 and 22 + 25 both give 47.
            p.Dot({-38, 36}, 22, f);
            p.Dot({38, 36}, 22, f);
            p.Shape("rounded_box", {-6, -46}, {66, 12}, f, -6);
            break;
        case EmojiType::LoudlyCrying:
            p.Curve("arc_90", {-40, 26}, {48, 16}, f, false);
            p.Curve("arc_90", {40, 26}, {48, 16}, f, false);
            p.Shape("rounded_box", {-58, -40}, {24, 96}, EmojiFace::kTear);
            p.Shape("rounded_box", {58, -40}, {24, 96}, EmojiFace::kTear);
            p.Shape("rounded_box", {0, -42}, {76, 56}, f);
            break;
        case EmojiType::WearyFace:
            // Opposite angles make the two brows mirror each other.
            p.Shape("rounded_box", {-40, 52}, {46, 11}, f, -18);
            p.Shape("rounded_box", {40, 52}, {46, 11}, f, 18);
            p.Curve("arc_90", {-40, 22}, {44, 14}, f, false);
            p.Curve("arc_90", {40, 22}, {44, 14}, f, false);
            p.Curve("arc_120", {0, -50}, {96, 30}, f, true);
            break;
    }
}

}  // namespace

void EmojiFace::SetType(EmojiType value) {
    // The flag is needed because the type field starts as CryingFace; without it a first request
    // for that face would return here and draw nothing.
    if (hasType && value == type)
        return;
    type = value;
    hasType = true;
    // The children are copied out first, since destroying them changes the list being walked.
    std::vector<platform::GameObject*> old;
    for (platform::Transform* child : transform()->children())
        old.push_back(child->gameObject());
    // Immediate destruction, so that the old shapes are gone before the new ones are added in this
    // same call.
    for (platform::GameObject* go : old)
        platform::DestroyImmediate(go);
    // Only the width counts, so the rect should be square. A width of 260 gives a scale of 1.3.
    // Resizing later does not redraw the face while the type stays the same.
    const float size = platform::RectTransform::Of(gameObject())->sizeDelta().x;
    Painter painter(transform(), size / 200);
    Draw(painter, type);
}

}  // namespace game
