// Transform and scene-object helpers on small object trees.
#include "game/foundation/extensions/transform_extensions.h"

#include <gtest/gtest.h>

#include "game/foundation/extensions/scene_object_extensions.h"
#include "platform/core/objects.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::Bounds;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// Compares within 0.0001 per axis, since passing through a rotated or scaled parent leaves
// rounding errors.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

// A renderer with a fixed world box.
class BoxRenderer : public platform::Renderer {
  public:
    // The box is returned as it stands, so moving or scaling the object does not change its
    // bounds.
    Bounds box;
    Bounds bounds() const override { return box; }
    void Draw(platform::RenderList&, const platform::RenderContext&) override {}
};

class Marker : public platform::Component {};

class TransformExtensionsTest : public platform::testing::WorldTest {
  protected:
    // The position is local to the parent, so under a moved or scaled parent the world position
    // differs from the one passed in.
    GameObject* Make(const char* name, Transform* parent = nullptr, Vector3 local = {}) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(local);
        return go;
    }
    BoxRenderer* Box(GameObject* go, Vector3 centre, Vector3 size) {
        auto* r = go->AddComponent<BoxRenderer>();
        r->box = {centre, size};
        return r;
    }
};

TEST_F(TransformExtensionsTest, CentringKeepsChildrenWhereTheyAreAndInOrder) {
    // The offset, rotation and scale make local and world positions differ, so code that mixed the
    // two spaces would fail here.
    auto* parent = Make("parent", nullptr, {1, 1, 0});
    parent->transform()->SetLocalRotation(30);
    parent->transform()->SetLocalScale({2, 2, 1});
    std::vector<Transform*> children;
    std::vector<Vector3> placed;
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{4, 0, 2}, Vector3{2, 6, -2}}) {
        children.push_back(Make("child", parent->transform(), p)->transform());
        // Recorded before centring; these are the positions the children must return to.
        placed.push_back(children.back()->position());
    }
    TransformExtensions::CenterOnChildren(parent->transform());

    ExpectNear(parent->transform()->position(), (placed[0] + placed[1] + placed[2]) / 3.0f,
               "parent");
    // Compares the pointers in sequence, which covers sibling order as well as membership.
    ASSERT_EQ(parent->transform()->children(), children);
    for (std::size_t i = 0; i < children.size(); ++i) {
        ExpectNear(children[i]->position(), placed[i], "child " + std::to_string(i));
        EXPECT_EQ(children[i]->parent(), parent->transform());
    }

    // Without children there is no mean to move to, so the position must stay exactly as it was.
    auto* lonely = Make("lonely", nullptr, {3, 4, 5});
    TransformExtensions::CenterOnChildren(lonely->transform());
    EXPECT_EQ(lonely->transform()->position(), Vector3(3, 4, 5));
    TransformExtensions::CenterOnChildren(nullptr);
}

TEST_F(TransformExtensionsTest, PositionSettersWorkInWorldSpace) {
    auto* parent = Make("parent", nullptr, {10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    // The world position starts at (12, 2, 2): 10 + 2 * 1 on x and 2 * 1 on the other axes. A
    // setter working in local space would put x = 5 at world 20.
    auto* t = Make("t", parent->transform(), {1, 1, 1})->transform();
    TransformExtensions::SetX(t, 5);
    ExpectNear(t->position(), {5, 2, 2});
    TransformExtensions::SetY(t, -1);
    TransformExtensions::SetZ(t, 3);
    ExpectNear(t->position(), {5, -1, 3});
    // The braced pair selects the Vector2 overload, while the SetXZ call below passes two separate
    // floats.
    TransformExtensions::SetXY(t, {7, 8});
    ExpectNear(t->position(), {7, 8, 3});
    TransformExtensions::SetXZ(t, 0, 0);
    ExpectNear(t->position(), {0, 8, 0});
    TransformExtensions::AddToPosition(t, {1, 1, 1});
    ExpectNear(t->position(), {1, 9, 1});
    EXPECT_EQ(TransformExtensions::LocalPose(t).position, t->localPosition());
    EXPECT_EQ(TransformExtensions::Pose(t).position, t->position());

    t->SetLocalRotation(45);
    t->SetLocalScale({3, 3, 3});
    // The parent still stands at x = 10 with scale 2, so world zero is checked here and not local
    // zero.
    TransformExtensions::ResetTransformation(t);
    ExpectNear(t->position(), {0, 0, 0});
    EXPECT_EQ(t->localRotation(), 0);
    EXPECT_EQ(t->localScale(), Vector3::One());
}

TEST_F(TransformExtensionsTest, NamesChildrenLayersAndProximity) {
    auto* a = Make("A");
    auto* b = Make("B", a->transform(), {1, 0, 0});
    auto* c = Make("C", b->transform(), {1, 0, 0});
    // An inactive object still has a long name and receives the layer, but the proximity search
    // leaves it out.
    c->SetActive(false);
    EXPECT_EQ(TransformExtensions::GetLongName(c->transform()), "/A/B/C");
    EXPECT_EQ(TransformExtensions::GetLongName(a->transform()), "/A");
    EXPECT_EQ(TransformExtensions::GetLongName(nullptr), "");
    EXPECT_EQ(TransformExtensions::GetChildren(a->transform()),
              std::vector<Transform*>{b->transform()});

    TransformExtensions::SetLayer(a->transform(), 5);
    for (auto* go : {a, b, c})
        EXPECT_EQ(go->layer(), 5) << go->name();

    a->AddComponent<Marker>();
    b->AddComponent<Marker>();
    c->AddComponent<Marker>();  // inactive: not found
    // Distances from A at the origin are 0 for A, 1 for B, 2 for edge and 2.5 for far. Edge lies
    // exactly on the limit and proves it inclusive. C is also at distance 2, so only its inactive
    // state excludes it.
    Make("far", nullptr, {2.5f, 0, 0})->AddComponent<Marker>();
    Make("edge", nullptr, {0, 2, 0})->AddComponent<Marker>();
    auto near = TransformExtensions::GetObjectsWithinProximity<Marker>(a->transform(), 2);
    std::vector<std::string> names;
    for (auto* m : near)
        names.push_back(m->name());
    // Search order is not part of what is checked, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "edge"}));
}

TEST_F(TransformExtensionsTest, VisibilityNeedsALiveCameraAndTransform) {
    auto* camGo = Make("camera", nullptr, {0, 0, -10});
    auto* camera = camGo->AddComponent<platform::Camera>();  // orthographic, half height 5
    // The screen shape sets the visible width: half height 5 times 1080 / 1920 gives a half width
    // of 2.8125. That is why x = 2.8 is visible and 2.9 is not.
    world().App().screenWidth = 1080;
    world().App().screenHeight = 1920;
    struct Case {
        Vector3 position;
        bool visible;
    };
    // The point at y = 5 lies on the edge and counts as visible. The one at z = -20 is behind the
    // camera, which stands at z = -10.
    const Case cases[] = {
        {{0, 0, 0}, true},    {{0, 5, 0}, true},     {{0, 5.1f, 0}, false},
        {{2.8f, 0, 0}, true}, {{2.9f, 0, 0}, false}, {{0, 0, -20}, false},
    };
    auto* t = Make("t")->transform();
    for (const auto& c : cases) {
        t->SetPosition(c.position);
        EXPECT_EQ(TransformExtensions::IsVisibleToCamera(t, camera), c.visible)
            << c.position.x << "," << c.position.y << "," << c.position.z;
    }
    // Back at a visible point, so the false results below can come only from the missing or
    // destroyed object.
    t->SetPosition({});
    EXPECT_FALSE(TransformExtensions::IsVisibleToCamera(t, nullptr));
    EXPECT_FALSE(TransformExtensions::IsVisibleToCamera(nullptr, camera));
    // No Step runs between the request and the check, so the transform must be refused as soon as
    // its object's destruction is requested.
    platform::Destroy(t->gameObject());
    EXPECT_FALSE(TransformExtensions::IsVisibleToCamera(t, camera));
}

TEST_F(TransformExtensionsTest, RendererBoxesSkipDisabledAndInactiveOnes) {
    auto* root = Make("root");
    // The boxes span x -1..1 for root, x 2..4 for a, y 9..11 for b and x -11..-9 for c. They are
    // set far enough apart that including a wrong one shows in the corners.
    Box(root, {0, 0, 0}, {2, 2, 0});
    Box(Make("a", root->transform()), {3, 0, 0}, {2, 2, 0});
    Box(Make("b", root->transform()), {0, 10, 0}, {2, 2, 2})->SetEnabled(false);
    auto* hidden = Make("c", root->transform());
    Box(hidden, {-10, 0, 0}, {2, 2, 0});
    hidden->SetActive(false);

    Bounds visible = SceneObjectExtensions::GetVisibleBounds(root);
    ExpectNear(visible.min(), {-1, -1, 0}, "visible min");
    ExpectNear(visible.max(), {4, 1, 0}, "visible max");
    // GetBounds also counts the disabled renderer b, which raises the top to 11 and adds depth.
    // The inactive c stays out, or the minimum x would be -11.
    Bounds all = SceneObjectExtensions::GetBounds(root);
    ExpectNear(all.min(), {-1, -1, -1}, "all min");
    ExpectNear(all.max(), {4, 11, 1}, "all max");
    EXPECT_EQ(SceneObjectExtensions::GetBounds(Make("empty")), Bounds());

    // The visible box (5 x 2, flat in depth) fits 10 x 6 x 3 at twice its size; the flat
    // axis takes no part.
    SceneObjectExtensions::ScaleToBounds(root, Bounds({}, {10, 6, 3}));
    // The ratios are 10 / 5 = 2 on x and 6 / 2 = 3 on y; the smaller one is expected on all axes,
    // so the box fits without distortion.
    EXPECT_EQ(root->transform()->localScale(), Vector3(2, 2, 2));
    auto* bare = Make("bare");
    SceneObjectExtensions::ScaleToBounds(bare, Bounds({}, {10, 6, 3}));
    // With no renderer there is no box to fit, and the scale must stay at one.
    EXPECT_EQ(bare->transform()->localScale(), Vector3::One());

    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<Marker>(bare),
              SceneObjectExtensions::GetOrAddComponent<Marker>(bare));
    // The second call must find the component the first one added instead of adding another.
    EXPECT_EQ(bare->GetComponents<Marker>().size(), 1u);
}

TEST_F(TransformExtensionsTest, OnlyObjectsOfBuildScenesAreInstances) {
    // The scene's content comes from the callback, which creates one object when the scene is
    // loaded.
    world().Scenes().SetBuildList({{"Level", "Level", [] { GameObject::Create("inScene"); }}});
    world().Scenes().LoadScene("Level");
    // The world is advanced one step after the load request before the object is looked up.
    Step();
    auto* inScene = platform::FindObjectByName("inScene");
    ASSERT_NE(inScene, nullptr);
    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(inScene));
    EXPECT_FALSE(TransformExtensions::IsTemplate(inScene->transform()));
    auto* survivor = Make("survivor");
    // Moves the object out of the loaded scene's ownership, so it belongs to no scene of the build
    // list and is reported as a template.
    platform::DontDestroyOnLoad(survivor);
    EXPECT_TRUE(SceneObjectExtensions::IsTemplate(survivor));
}

}  // namespace
}  // namespace game
