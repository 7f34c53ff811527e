/*
 * Runs the render service in a test world and checks what it draws and in which order. Sprites and
 * fake canvases carry an id in their red channel, and Drawn builds a frame and reads those ids
 * back from the vertices, so an expected order is just a list of numbers. Most tests call
 * BuildFrame directly, which needs no backend; the backend test uses Step to go through OnRender
 * instead. The last test covers the quality levels and anti-aliasing of RenderSettings on their
 * own.
 */
#include "platform/render/render_service.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/null_render_backend.h"
#include "platform/render/render_settings.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

// A canvas that draws one coloured square.
class FakeCanvas : public ICanvasDrawer {
  public:
    FakeCanvas(Camera* cam, int layer, int order, Color32 c)
        : cam_(cam), layer_(layer), order_(order), color_(c) {}
    Camera* CanvasCamera() const override { return cam_; }
    int CanvasSortingLayerValue() const override { return layer_; }
    int CanvasSortingOrder() const override { return order_; }
    bool IsCanvasVisible() const override { return visible; }
    void DrawCanvas(RenderList& list, const RenderContext& ctx) override {
        // Kept so a test can tell which pass drew the canvas; it is null in the screen pass.
        seenCamera = ctx.camera;
        Vertex v[4] = {{{0, 0}, {}, color_},
                       {{10, 0}, {}, color_},
                       {{10, 10}, {}, color_},
                       {{0, 10}, {}, color_}};
        list.SetClip(PixelRect{0, 0, 5, 5});  // left set on purpose: the service restores it
        list.AddQuad(nullptr, v);
    }
    bool visible = true;
    const Camera* seenCamera = nullptr;

  private:
    Camera* cam_;
    int layer_, order_;
    Color32 color_;
};

// A backend that counts frames.
class CountingBackend : public IRenderBackend {
  public:
    // Differs from the fixture's 1000 by 1000, so a test can see which of the two sizes is in use.
    int width() const override { return 200; }
    int height() const override { return 100; }
    bool DrawsFrames() const override { return true; }
    void Submit(const RenderList& list) override {
        ++frames;
        // The count is copied because the service reuses its list for the next frame.
        lastTriangles = list.triangleCount();
    }
    bool SaveScreenshot(const std::string&) override { return false; }
    int frames = 0;
    std::size_t lastTriangles = 0;
};

class RenderServiceTest : public testing::WorldTest {
  protected:
    // With no backend set, the service takes its target size from these two fields.
    void SetUp() override {
        world().App().screenWidth = 1000;
        world().App().screenHeight = 1000;
        camera = MakeCamera("Main", 0);
    }
    Camera* MakeCamera(const char* name, float depth) {
        GameObject* go = GameObject::Create(name);
        // Sprites sit at z 0 by default, which is 10 units in front of this camera.
        go->transform()->SetPosition({0, 0, -10});
        auto* c = go->AddComponent<Camera>();
        c->SetDepth(depth);
        return c;
    }
    // Depth comes from `z`; the z inside `pos` is ignored.
    SpriteRenderer* Sprite(std::uint8_t id, const char* layer = "Default", int order = 0,
                           float z = 0, Vector3 pos = {}) {
        GameObject* go = GameObject::Create("s");
        go->transform()->SetPosition({pos.x, pos.y, z});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite("square");
        sr->SetColor(Color32{id, 0, 0, 255}.ToColor());
        sr->SetSortingLayerName(layer);
        sr->SetSortingOrder(order);
        return sr;
    }
    // The red channel of each drawn quad, in draw order.
    std::vector<int> Drawn() {
        RenderList list;
        service().BuildFrame(list);
        std::vector<int> ids;
        // Sprites and fake canvases add four vertices each and clears add none, so every fourth
        // vertex starts a new quad.
        for (std::size_t i = 0; i < list.vertices().size(); i += 4)
            ids.push_back(list.vertices()[i].color.r);
        return ids;
    }
    RenderService& service() { return world().Service<RenderService>(); }
    Camera* camera = nullptr;
};

// Layer outranks order: 50 comes first despite its order of 100, and 10 last despite -5. Sprites
// 30 and 40 tie on both, so distance decides, 15 for 40 against 10 for 30. Sprites 20 and 60 tie
// on distance as well and fall back to creation order.
TEST_F(RenderServiceTest, SortsByLayerThenOrderThenDepthThenCreation) {
    Sprite(10, "Foreground", -5);
    Sprite(20, "Default", 3);
    Sprite(30, "Default", 1, 0);
    Sprite(40, "Default", 1, 5);  // farther from the camera: drawn first
    Sprite(50, "Background", 100);
    Sprite(60, "Default", 3);  // same as 20, made later
    EXPECT_EQ(Drawn(), (std::vector<int>{50, 40, 30, 20, 60, 10}));
}

// Sorting happens anew in each frame, so a changed order takes effect without registering again.
TEST_F(RenderServiceTest, ChangingTheOrderReordersNextFrame) {
    auto* back = Sprite(1, "Default", -1);
    auto* front = Sprite(2, "Default", -2);
    EXPECT_EQ(Drawn(), (std::vector<int>{2, 1}));
    // The background cross-fade swaps two layers this way.
    back->SetSortingOrder(-2);
    front->SetSortingOrder(-1);
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2}));
}

// Sprites 2 to 6 each fail one different check in the pass: enabled, active, layer mask, view box
// and depth range. Sprite 7 passes them all but adds no vertices, so the renderer count is 2 while
// one id is drawn.
TEST_F(RenderServiceTest, SkipsWhatIsOffHiddenMaskedOrOutOfView) {
    Sprite(1);
    Sprite(2)->SetEnabled(false);
    Sprite(3)->gameObject()->SetActive(false);
    Sprite(4)->gameObject()->SetLayer(5);
    Sprite(5, "Default", 0, 0, {50, 0, 0});  // far outside the view
    Sprite(6, "Default", 0, -20);            // behind the camera
    auto* clear = Sprite(7);
    clear->SetAlpha(0);
    // The mask may be set after the sprites exist because it is read when the frame is built.
    camera->SetCullingMask(~(1 << 5));
    EXPECT_EQ(Drawn(), (std::vector<int>{1}));
    EXPECT_EQ(service().stats().renderers, 2);  // the transparent one is visited, draws nothing
}

// The two cameras have opposite masks on layer 5, so sprite 1 belongs to the base pass and sprite
// 2 to the overlay pass, and neither shows up twice.
TEST_F(RenderServiceTest, OverlayStackAndCanvasesDrawInTheirPasses) {
    Camera* ui = MakeCamera("UI", 5);
    ui->SetRenderType(CameraRenderType::Overlay);
    ui->SetCullingMask(1 << 5);
    camera->SetCullingMask(~(1 << 5));
    Sprite(1);
    Sprite(2)->gameObject()->SetLayer(5);
    // Created in reverse of the drawing order, so 101 before 100 shows that the order value
    // decides and not the time of adding.
    FakeCanvas screenTop(nullptr, 4, 10, {100, 0, 0, 255});
    FakeCanvas screenLow(nullptr, 4, -10, {101, 0, 0, 255});
    FakeCanvas onUi(ui, 0, 0, {102, 0, 0, 255});
    FakeCanvas hidden(nullptr, 0, 0, {103, 0, 0, 255});
    hidden.visible = false;
    for (auto* c : {&screenTop, &screenLow, &onUi, &hidden})
        service().AddCanvasDrawer(c);
    service().AddCanvasDrawer(&screenTop);  // twice: still one

    // Not on the stack: the overlay camera and its canvas are not drawn.
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 101, 100}));
    camera->cameraStack().push_back(ui);
    // Base sprite, overlay sprite, the overlay's canvas, then the screen canvases: the overlay
    // pass finishes before the screen pass starts.
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2, 102, 101, 100}));
    EXPECT_EQ(onUi.seenCamera, ui);
    EXPECT_EQ(screenTop.seenCamera, nullptr);

    RenderList list;
    service().BuildFrame(list);
    // One clear for the base camera only; the canvas's clip does not leak onward.
    int clears = 0;
    // The overlay pass is always drawn without a clear, as it would otherwise wipe out the base
    // camera's picture.
    for (const auto& c : list.commands())
        clears += c.kind == DrawCommand::Kind::Clear;
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(service().stats().cameras, 2);

    // The service stores plain pointers to these locals, so they have to be removed before they go
    // out of scope.
    for (auto* c : {&screenTop, &screenLow, &onUi, &hidden})
        service().RemoveCanvasDrawer(c);
    EXPECT_EQ(Drawn(), (std::vector<int>{1, 2}));
}

// Goes through three states: no backend, a backend that wants no frames, and one that does. The
// null backend still passes its size on to the application at once, since SetBackend does not
// depend on DrawsFrames.
TEST_F(RenderServiceTest, BackendsDecideWhetherAFrameIsBuilt) {
    Sprite(1);
    Step();
    EXPECT_TRUE(service().lastFrame().commands().empty());  // no backend
    service().SetBackend(std::make_shared<NullRenderBackend>(300, 400));
    Step();
    EXPECT_TRUE(service().lastFrame().commands().empty());
    EXPECT_EQ(world().App().screenWidth, 300);
    auto counting = std::make_shared<CountingBackend>();
    service().SetBackend(counting);
    Step(3);
    EXPECT_EQ(counting->frames, 3);
    // One sprite is one quad, so two triangles; a list not cleared between the three steps would
    // have grown to six.
    EXPECT_EQ(counting->lastTriangles, 2u);
    // The camera measures itself against the backend's width and not the fixture's 1000.
    EXPECT_EQ(camera->pixelWidth(), 200);
    EXPECT_TRUE(world().FindService<RenderService>()->lastFrame().triangleCount() > 0);
}

// The sprite is enabled, but renderers are drawn only within a camera's pass, so the black clear
// is the sole command.
TEST_F(RenderServiceTest, NoCameraGivesABlackFrame) {
    camera->SetEnabled(false);
    Sprite(1);
    RenderList list;
    service().BuildFrame(list);
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].kind, DrawCommand::Kind::Clear);
}

// Stepping up from 2 is clamped back to 2 and raises no signal. Three steps down go 2, 1, 0 and 0
// again, which makes two changes.
TEST(RenderSettingsTest, QualityStepsAndAntiAliasing) {
    RenderSettings s;
    EXPECT_EQ(s.qualityLevelCount(), 3);
    EXPECT_EQ(s.qualityNames(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(s.GetQualityLevel(), 2);
    int changes = 0;
    Connection c = s.OnQualityChanged().Connect([&](int) { ++changes; });
    s.IncreaseLevel();  // already at the top
    EXPECT_EQ(s.GetQualityLevel(), 2);
    s.DecreaseLevel();
    s.DecreaseLevel();
    s.DecreaseLevel();
    EXPECT_EQ(s.GetQualityLevel(), 0);
    EXPECT_EQ(s.qualityLevelName(), "Low");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(s.currentPipeline().name, "Pipeline-Low");
    // The values are set on the level in use, here Low. 3 falls to 2, 16 stops at 8, and 0 and -3
    // become 1.
    for (auto [in, out] :
         std::vector<std::pair<int, int>>{{4, 4}, {1, 1}, {0, 1}, {-3, 1}, {3, 2}, {16, 8}}) {
        s.SetAntiAliasing(in);
        EXPECT_EQ(s.antiAliasing(), out) << in;
    }
    s.SetQualityLevel(99);
    EXPECT_EQ(s.GetQualityLevel(), 2);
}

}  // namespace
}  // namespace platform
