/*
 * Builds the skin list as plain data: each skin is an id, an unlock type, a price and a stack of
 * tinted shapes. Small helpers turn short calls into layers, Skin wraps the layers into a record,
 * and one function per group appends its records to the vector it is given. Authored runs those
 * functions in a fixed order, and that order matters because prices are assigned by position and
 * the first record is the default. Layers are listed back to front, with sizes and offsets as
 * fractions of the disc's diameter.
 */
#include "game/meta/unlockables/unlockable_catalogue.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace game {
namespace {

using platform::Color32;
using platform::Vector2;

// The other layer helpers all end here. An offset of {0, 0} is the disc's centre, positive y
// points up, and rotation is in degrees.
SkinLayer Layer(const char* shape, Color32 color, Vector2 size, Vector2 offset = {0, 0},
                float rotation = 0) {
    return SkinLayer{shape, color, size, offset, rotation};
}
SkinLayer Disc(Color32 color, float size = 1, Vector2 offset = {0, 0}) {
    return Layer("circle", color, {size, size}, offset);
}
// The default size is larger than the disc, so a halo of (1.55 - 1) / 2 = 0.275 shows around it.
SkinLayer Glow(Color32 color, float size = 1.55f) {
    return Layer("glow", color, {size, size});
}
SkinLayer Ring(Color32 color, float size) {
    return Layer("ring", color, {size, size});
}
// Keeps width and height equal, so the arc stays circular and fits concentrically with a Disc or
// Ring of a similar size.
SkinLayer Arc(const char* shape, Color32 color, float size, float rotation,
              Vector2 offset = {0, 0}) {
    return Layer(shape, color, {size, size}, offset, rotation);
}
SkinLayer Icon(const char* shape, Color32 color, float size, Vector2 offset = {0, 0},
               float rotation = 0) {
    return Layer(shape, color, {size, size}, offset, rotation);
}
SkinLayer Box(Color32 color, Vector2 size, Vector2 offset = {0, 0}, float rotation = 0) {
    return Layer("rounded_box", color, size, offset, rotation);
}
SkinLayer Plate(Color32 color, Vector2 size, Vector2 offset = {0, 0}, float rotation = 0) {
    return Layer("square", color, size, offset, rotation);
}

// The id becomes part of the preference keys that store unlocks and claims, so renaming one
// detaches what players have already saved. Ids must also be unique, because lookups stop at the
// first match. Both flags stay false and Layout stays empty unless the caller sets them
// afterwards.
UnlockableData Skin(const char* id, UnlockType type, float price,
                    std::initializer_list<SkinLayer> layers) {
    UnlockableData data;
    data.Id = id;
    data.Skin.layers = layers;
    data.UnlockType = type;
    data.price = price;
    return data;
}

constexpr Color32 kWhite{255, 255, 255};
constexpr Color32 kInk{34, 30, 44};

// Faces share eyes; a smile is the lower part of a small ring.
SkinLayer Smile(Color32 color, float size = 0.62f, float lift = 0.06f) {
    return Arc("arc_120", color, size, 180, {0, lift});
}

// These ten records must stay at the head of the catalogue, since the configured price list is
// matched to records by index. The prices written here remain in force for records that the list
// does not reach.
void AddGemSkins(std::vector<UnlockableData>& c) {
    const auto gems = UnlockType::Gems;
    // Held in a local first because Skin leaves the unlocked flag false. Setting it here makes the
    // skin owned without any stored key.
    UnlockableData classic =
        Skin("classic", gems, 0,
             {Glow({255, 204, 64, 190}), Disc({255, 204, 64}), Disc({255, 255, 235}, 0.45f)});
    classic.IsUnlocked = true;
    c.push_back(std::move(classic));
    c.push_back(Skin("ruby", gems, 100,
                     {Glow({240, 60, 80, 170}), Disc({214, 40, 64}), Disc({246, 96, 112}, 0.74f),
                      Icon("gem", kWhite, 0.52f)}));
    c.push_back(Skin("mint", gems, 150,
                     {Glow({60, 220, 190, 170}), Disc({30, 186, 160}), Ring(kWhite, 0.8f),
                      Disc({200, 255, 240}, 0.26f)}));
    // Two equal arcs at 45 and 225 face each other across the centre.
    c.push_back(Skin(
        "ocean", gems, 200,
        {Glow({70, 150, 255, 170}), Disc({40, 104, 230}), Arc("arc_90", {130, 210, 255}, 0.78f, 45),
         Arc("arc_90", {130, 210, 255}, 0.78f, 225), Disc(kWhite, 0.26f)}));
    c.push_back(Skin("grape", gems, 250,
                     {Glow({170, 90, 230, 170}), Disc({120, 52, 170}), Ring({214, 170, 255}, 0.88f),
                      Ring({214, 170, 255}, 0.6f), Disc({236, 214, 255}, 0.3f)}));
    c.push_back(Skin(
        "sunny", gems, 300,
        {Glow({255, 170, 40, 180}), Disc({255, 140, 20}), Icon("star", {255, 236, 120}, 0.74f)}));
    // Four equal arcs at steps of 90 degrees give evenly spaced stripes, and the small white disc
    // covers the middle.
    c.push_back(
        Skin("candy", gems, 400,
             {Glow({255, 110, 190, 170}), Disc({250, 92, 170}), Arc("arc_45", kWhite, 0.74f, 0),
              Arc("arc_45", kWhite, 0.74f, 90), Arc("arc_45", kWhite, 0.74f, 180),
              Arc("arc_45", kWhite, 0.74f, 270), Disc(kWhite, 0.22f)}));
    // Turned by 45 degrees, the squares become diamonds. The larger one is 0.44 * 1.414 = 0.62
    // from tip to tip, well inside the disc.
    c.push_back(Skin("lime", gems, 500,
                     {Glow({170, 230, 60, 170}), Disc({140, 200, 40}),
                      Plate({60, 120, 20}, {0.44f, 0.44f}, {0, 0}, 45),
                      Plate({210, 250, 130}, {0.22f, 0.22f}, {0, 0}, 45)}));
    // Three overlapping white discs make a cloud, and the box fills its base. The box's lower edge
    // is at -0.14 - 0.10 = -0.24, level with the left disc at -0.06 - 0.18.
    c.push_back(
        Skin("sky", gems, 650,
             {Glow({140, 210, 255, 170}), Disc({110, 190, 250}),
              Disc(kWhite, 0.36f, {-0.14f, -0.06f}), Disc(kWhite, 0.44f, {0.06f, 0.02f}),
              Disc(kWhite, 0.3f, {0.22f, -0.08f}), Box(kWhite, {0.66f, 0.2f}, {0.03f, -0.14f})}));
    c.push_back(Skin("ember", gems, 800,
                     {Glow({255, 90, 40, 190}), Disc({90, 24, 20}), Disc({230, 70, 30}, 0.8f),
                      Disc({255, 170, 60}, 0.52f), Disc({255, 236, 160}, 0.24f)}));
}

// Score skins use a wider glow, 1.7 instead of the default 1.55, so they stand out from the gem
// skins. Their price is 0 here because the unlock type, not a price, says how they are obtained.
void AddScoreSkins(std::vector<UnlockableData>& c) {
    const auto score = UnlockType::Score;
    c.push_back(Skin("comet", score, 0,
                     {Glow({90, 230, 255, 200}, 1.7f), Disc({20, 30, 84}),
                      Arc("arc_120", {90, 230, 255}, 0.86f, 30),
                      Arc("arc_60", {200, 245, 255}, 0.6f, 30), Icon("star", kWhite, 0.36f)}));
    // Three equal arcs 120 degrees apart form a broken ring around the core.
    c.push_back(
        Skin("lava", score, 0,
             {Glow({255, 120, 30, 200}, 1.7f), Disc({70, 14, 12}),
              Arc("arc_60", {255, 130, 30}, 0.84f, 0), Arc("arc_60", {255, 130, 30}, 0.84f, 120),
              Arc("arc_60", {255, 130, 30}, 0.84f, 240), Disc({255, 150, 40}, 0.36f)}));
    c.push_back(Skin("aurora", score, 0,
                     {Glow({110, 255, 170, 190}, 1.7f), Disc({22, 50, 82}),
                      Arc("arc_180", {90, 240, 160}, 0.86f, 90),
                      Arc("arc_180", {190, 120, 255}, 0.64f, -90), Disc(kWhite, 0.2f)}));
    c.push_back(
        Skin("nebula", score, 0,
             {Glow({230, 90, 255, 190}, 1.7f), Disc({52, 20, 84}),
              Disc({150, 50, 190}, 0.62f, {0.1f, 0.08f}),
              Disc({230, 120, 240}, 0.3f, {0.14f, 0.1f}), Disc(kWhite, 0.08f, {-0.24f, 0.16f}),
              Disc(kWhite, 0.06f, {-0.12f, -0.26f}), Disc(kWhite, 0.07f, {0.26f, -0.2f})}));
    // Three bars at 0, 60 and -60 degrees cross to make six arms. The last disc repeats the body
    // colour, so it looks like a hole at the hub and has to stay last.
    c.push_back(Skin("frost", score, 0,
                     {Glow({180, 230, 255, 200}, 1.7f), Disc({120, 190, 240}), Ring(kWhite, 0.9f),
                      Plate(kWhite, {0.1f, 0.66f}), Plate(kWhite, {0.1f, 0.66f}, {0, 0}, 60),
                      Plate(kWhite, {0.1f, 0.66f}, {0, 0}, -60), Disc({120, 190, 240}, 0.16f)}));
    // Each disc covers the middle of the one before, so the order makes the rings: red from 1 to
    // 0.72, white to 0.48, red to 0.24, then a white centre.
    c.push_back(Skin("target", score, 0,
                     {Glow({255, 80, 80, 190}, 1.7f), Disc({220, 40, 50}), Disc(kWhite, 0.72f),
                      Disc({220, 40, 50}, 0.48f), Disc(kWhite, 0.24f)}));
}

// Key skins have the widest glow of the catalogue, 1.85 or 0.425 beyond the disc on each side.
void AddKeySkins(std::vector<UnlockableData>& c) {
    const auto key = UnlockType::Key;
    constexpr Color32 kGold{255, 206, 60};
    c.push_back(Skin("golden", key, 0,
                     {Glow({255, 210, 70, 230}, 1.85f), Disc({230, 160, 20}), Ring(kGold, 0.96f),
                      Disc({255, 220, 90}, 0.78f), Icon("star", kWhite, 0.5f)}));
    c.push_back(Skin("diamond", key, 0,
                     {Glow({100, 230, 255, 230}, 1.85f), Disc({30, 130, 200}),
                      Disc({80, 210, 255}, 0.82f), Icon("gem", kWhite, 0.62f)}));
    c.push_back(Skin("royal", key, 0,
                     {Glow({190, 110, 255, 220}, 1.85f), Disc({90, 40, 150}), Ring(kGold, 0.94f),
                      Icon("key", kGold, 0.58f, {0, 0}, 45)}));
    c.push_back(Skin("guardian", key, 0,
                     {Glow({120, 220, 255, 220}, 1.85f), Disc({60, 76, 110}),
                      Ring({120, 220, 255}, 0.92f), Icon("shield", kWhite, 0.58f)}));
    c.push_back(Skin("treasure", key, 0,
                     {Glow({255, 190, 60, 220}, 1.85f), Disc({120, 70, 30}),
                      Ring({255, 190, 60}, 0.92f), Icon("chest", kGold, 0.6f)}));
    c.push_back(Skin("jackpot", key, 0,
                     {Glow({120, 255, 140, 220}, 1.85f), Disc({20, 140, 80}),
                      Icon("wheel", kGold, 0.78f), Disc(kWhite, 0.14f)}));
}

void AddFamilySkins(std::vector<UnlockableData>& c) {
    const auto planets = UnlockType::Planets;
    // The bands are boxes kept short enough to stay inside the round body: at the upper band's top
    // edge, y = 0.18, the disc is about 0.47 wide to each side and the band 0.45. The unequal size
    // squashes the ring into an ellipse that reaches 0.25 past the body on both sides.
    c.push_back(Skin("saturn", planets, 0,
                     {Glow({255, 210, 140, 150}), Disc({226, 180, 110}),
                      Box({206, 150, 84}, {0.9f, 0.12f}, {0, 0.12f}),
                      Box({206, 150, 84}, {0.84f, 0.1f}, {0, -0.14f}),
                      Layer("ring", {255, 228, 170}, {1.5f, 0.46f}, {0, 0}, 18)}));
    // The pale ring has the disc's own size and comes last, so it outlines the rim over the green
    // patches.
    c.push_back(Skin(
        "earth", planets, 0,
        {Glow({90, 170, 255, 170}), Disc({50, 120, 220}),
         Disc({80, 190, 90}, 0.38f, {-0.16f, 0.14f}), Disc({80, 190, 90}, 0.3f, {0.2f, -0.16f}),
         Disc({80, 190, 90}, 0.18f, {0.22f, 0.22f}), Ring({190, 230, 255}, 1.0f)}));
    c.push_back(
        Skin("mars", planets, 0,
             {Glow({255, 120, 70, 160}), Disc({206, 84, 46}),
              Disc({160, 56, 30}, 0.24f, {-0.16f, 0.14f}), Disc({160, 56, 30}, 0.16f, {0.2f, 0.2f}),
              Disc({160, 56, 30}, 0.2f, {0.1f, -0.2f})}));
    c.push_back(Skin(
        "moon", planets, 0,
        {Glow({230, 230, 255, 160}), Disc({204, 206, 218}),
         Disc({164, 166, 184}, 0.26f, {-0.14f, 0.12f}), Disc({164, 166, 184}, 0.16f, {0.2f, 0.18f}),
         Disc({164, 166, 184}, 0.2f, {0.12f, -0.2f})}));

    const auto rockets = UnlockType::Rockets;
    // Shared drawing for the rockets; only the colours differ. The sky disc has to come first
    // because it is full size and would hide the rest. The fins sit at 0.17, exactly half the
    // hull's width, and come before the hull, so only their outer halves show. The flame spans
    // -0.59 to -0.09 while the hull ends at -0.30, so its lower part stays visible.
    auto rocket = [&](const char* id, Color32 body, Color32 fins, Color32 sky) {
        c.push_back(Skin(
            id, rockets, 0,
            {Disc(sky), Glow({255, 160, 60, 220}, 0.5f),
             Layer("glow", {255, 200, 80}, {0.34f, 0.5f}, {0, -0.34f}),
             Plate(fins, {0.2f, 0.2f}, {-0.17f, -0.2f}, 45),
             Plate(fins, {0.2f, 0.2f}, {0.17f, -0.2f}, 45), Box(body, {0.34f, 0.64f}, {0, 0.02f}),
             Disc(body, 0.34f, {0, 0.2f}), Disc({120, 200, 255}, 0.17f, {0, 0.08f}),
             Layer("ring", kWhite, {0.2f, 0.2f}, {0, 0.08f})}));
    };
    rocket("rocket_red", {245, 245, 250}, {230, 50, 60}, {24, 30, 70});
    rocket("rocket_blue", {90, 150, 255}, {255, 200, 60}, {30, 20, 60});
    rocket("rocket_green", {110, 220, 120}, {250, 110, 40}, {16, 40, 56});
}

void AddFunSkins(std::vector<UnlockableData>& c) {
    const auto emoji = UnlockType::Emoji;
    constexpr Color32 kSun{255, 210, 50};
    c.push_back(Skin("smile", emoji, 0,
                     {Disc(kSun), Disc(kInk, 0.12f, {-0.16f, 0.12f}),
                      Disc(kInk, 0.12f, {0.16f, 0.12f}), Smile(kInk)}));
    // The lenses reach to 0.01 from the centre line on each side, and the thin plate bridges the
    // gap of 0.02 between them.
    c.push_back(Skin("cool", emoji, 0,
                     {Disc(kSun), Box(kInk, {0.32f, 0.2f}, {-0.17f, 0.1f}),
                      Box(kInk, {0.32f, 0.2f}, {0.17f, 0.1f}),
                      Plate(kInk, {0.2f, 0.05f}, {0, 0.14f}), Smile(kInk, 0.56f, 0.02f)}));
    // The tongue must follow the mouth and fit inside it: its lower edge is at -0.27, the mouth's
    // at -0.29.
    c.push_back(
        Skin("wow", emoji, 0,
             {Disc(kSun), Disc(kInk, 0.13f, {-0.16f, 0.14f}), Disc(kInk, 0.13f, {0.16f, 0.14f}),
              Disc(kInk, 0.22f, {0, -0.18f}), Disc({230, 90, 90}, 0.12f, {0, -0.21f})}));
    c.push_back(Skin("starstruck", emoji, 0,
                     {Disc(kSun), Icon("star", {240, 60, 80}, 0.3f, {-0.17f, 0.1f}),
                      Icon("star", {240, 60, 80}, 0.3f, {0.17f, 0.1f}), Smile(kInk, 0.6f, 0.02f)}));

    const auto car = UnlockType::Car;
    // Shared drawing for the cars. The lower body is listed after the window and covers its bottom
    // strip, since the window starts at 0.05 and the body rises to 0.09. Wheels come after the
    // body so they overlap it, and their lower edge at -0.32 falls within the translucent shadow,
    // which spans -0.34 to -0.26.
    auto racer = [&](const char* id, Color32 paint, Color32 sky) {
        c.push_back(
            Skin(id, car, 0,
                 {Disc(sky), Box({0, 0, 0, 60}, {0.84f, 0.08f}, {0, -0.3f}),
                  Box(paint, {0.46f, 0.28f}, {-0.02f, 0.12f}),
                  Box({170, 225, 255}, {0.32f, 0.16f}, {-0.02f, 0.13f}),
                  Box(paint, {0.8f, 0.3f}, {0, -0.06f}),
                  Disc({255, 240, 150}, 0.1f, {0.34f, -0.04f}), Disc(kInk, 0.24f, {-0.22f, -0.2f}),
                  Disc(kInk, 0.24f, {0.22f, -0.2f}), Disc({200, 200, 210}, 0.1f, {-0.22f, -0.2f}),
                  Disc({200, 200, 210}, 0.1f, {0.22f, -0.2f})}));
    };
    racer("racer_red", {230, 44, 56}, {90, 180, 250});
    racer("racer_yellow", {255, 190, 20}, {60, 70, 140});

    const auto animal = UnlockType::Animal;
    // Ears come before the head so that the head hides their inner part. Their centres are 0.42
    // from the middle and their radius is 0.17, so they stick out about 0.09 past the head.
    c.push_back(
        Skin("bear", animal, 0,
             {Disc({104, 62, 34}, 0.34f, {-0.3f, 0.3f}), Disc({104, 62, 34}, 0.34f, {0.3f, 0.3f}),
              Disc({220, 170, 130}, 0.16f, {-0.3f, 0.3f}),
              Disc({220, 170, 130}, 0.16f, {0.3f, 0.3f}), Disc({170, 112, 66}),
              Disc({232, 196, 156}, 0.4f, {0, -0.14f}), Disc(kInk, 0.13f, {0, -0.06f}),
              Disc(kInk, 0.1f, {-0.17f, 0.12f}), Disc(kInk, 0.1f, {0.17f, 0.12f})}));
    // The eye patches are ovals tilted by 30 and -30 degrees, which mirrors them; changing one
    // side means changing the other with the opposite sign.
    c.push_back(
        Skin("panda", animal, 0,
             {Disc(kInk, 0.32f, {-0.3f, 0.3f}), Disc(kInk, 0.32f, {0.3f, 0.3f}),
              Disc({250, 250, 250}), Layer("circle", kInk, {0.22f, 0.26f}, {-0.17f, 0.06f}, 30),
              Layer("circle", kInk, {0.22f, 0.26f}, {0.17f, 0.06f}, -30),
              Disc(kWhite, 0.08f, {-0.16f, 0.08f}), Disc(kWhite, 0.08f, {0.16f, 0.08f}),
              Disc(kInk, 0.12f, {0, -0.14f}), Smile(kInk, 0.32f, -0.14f)}));
    // The green eye bumps go behind the head, while the whites and pupils at the same offsets go
    // in front, or the head would cover them partly.
    c.push_back(
        Skin("frog", animal, 0,
             {Disc({90, 190, 70}, 0.36f, {-0.22f, 0.3f}), Disc({90, 190, 70}, 0.36f, {0.22f, 0.3f}),
              Disc({100, 200, 80}), Disc(kWhite, 0.24f, {-0.22f, 0.3f}),
              Disc(kWhite, 0.24f, {0.22f, 0.3f}), Disc(kInk, 0.11f, {-0.22f, 0.3f}),
              Disc(kInk, 0.11f, {0.22f, 0.3f}), Smile({40, 100, 40}, 0.7f, 0.02f),
              Disc({255, 140, 150, 200}, 0.12f, {-0.3f, -0.1f}),
              Disc({255, 140, 150, 200}, 0.12f, {0.3f, -0.1f})}));
}

}  // namespace

// Builds a new vector on each call, so the caller owns the result and may change it freely. Add
// new groups after the gem skins: a group placed ahead of them would shift every index that the
// price list relies on.
std::vector<UnlockableData> UnlockableCatalogue::Authored() {
    std::vector<UnlockableData> catalogue;
    AddGemSkins(catalogue);
    AddScoreSkins(catalogue);
    AddKeySkins(catalogue);
    AddFamilySkins(catalogue);
    AddFunSkins(catalogue);
    return catalogue;
}

}  // namespace game
