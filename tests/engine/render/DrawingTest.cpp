/*
 * Builds small scenes, has the pipeline draw them, and checks the result by the colours read back
 * from single pixels or counted over rectangles. The fixture fixes the screen size, and its
 * helpers make cameras, sprites and solids whose places in the picture can be worked out by hand.
 * Tests change the scene between pictures, so a wrong colour points to the rule just changed.
 * Below the scene helpers, one drawable feeds raw draw calls to the overlay, and one render
 * feature records when its passes run and what had been drawn by then. Tests about whole frames
 * switch frame drawing on and step the engine instead of taking a screenshot.
 */
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/gpu/GraphicsDevice.h"
#include "engine/render/pipeline/Blit.h"
#include "engine/render/pipeline/RenderContext.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "runtime/text/Format.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"

namespace qz::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Text that breaks the shader format throws from here. GLSL that does not compile gets through and
// is reported only when something is drawn with it.
std::shared_ptr<Material> MaterialOf(std::string_view shaderText) {
    const auto shader = New<Shader>();
    shader->Import(AsBytes(shaderText));
    return New<Material>(shader);
}

std::shared_ptr<Mesh> Quad(Rect area, Color color = Color::White()) {
    auto mesh = New<Mesh>();
    mesh->SetQuad(area, {0, 0, 1, 1}, color);
    return mesh;
}

/// Draws its calls on the overlay.
struct Overlay final : Drawable {
    // The drawable is shown exactly as long as the object lives, so a test ends its drawing by
    // leaving the scope.
    Overlay() { SetShown(true); }
    ~Overlay() { SetShown(false); }

    // A null camera stands for the overlay. Returning no order for real cameras keeps these calls
    // out of their pictures.
    std::optional<DrawOrder> OrderFor(const Camera* camera) override {
        return camera ? std::nullopt : std::optional(DrawOrder{});
    }
    void Draw(DrawContext& context) override {
        for (const DrawCall& call : calls) context.Draw(call);
    }

    // Tests fill these with pointers from get(), so the meshes, materials and textures must be
    // kept alive by the test while the overlay is shown.
    std::vector<DrawCall> calls;
};

/// A screen of 100x100 pixels, on which a camera shows one unit as one pixel with the origin in the middle.
class Drawing : public EngineTest {
protected:
    Drawing() { Screen::Get().SetResolution(100, 100); }

    // An orthographic size of 50 is half the height of the view, so 100 units fall on 100 pixels
    // and world (0, 0) lands at pixel (50, 50). The camera looks along +z from z = -100, so a
    // greater z is farther away.
    static Ref<Camera> AddCamera(std::string_view background = "black", float depth = 0) {
        const auto camera = GameObject::Create()->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 50;
        camera->backgroundColor = Color::Parse(background);
        camera->depth = depth;
        camera->GetTransform()->SetPosition({0, 0, -100});
        return camera;
    }

    /// 20 units wide.
    static Ref<SpriteRenderer> AddSprite(std::string_view color, Vector3 position = {}) {
        const auto renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
        // One texel at 0.05 pixels per unit is 1 / 0.05 = 20 units wide. With the pivot in the
        // middle, a sprite at the origin covers pixels 40 to 59 both ways.
        renderer->sprite = Sprite::Create(Texture2D::White(), {0, 0, 1, 1}, Vector2(0.5f), 0.05f);
        renderer->color = Color::Parse(color);
        renderer->GetTransform()->SetPosition(position);
        return renderer;
    }

    // A square of 20 units around the origin, facing the camera. Each gets a material of its own,
    // so setting the colour of one solid leaves the others as they are.
    static Ref<MeshRenderer> AddSolid(std::string_view color, float z = 0) {
        const auto renderer = GameObject::Create()->AddComponent<MeshRenderer>();
        renderer->mesh = Quad({-10, -10, 20, 20});
        renderer->SetSharedMaterial(New<Material>(Shader::Find("Unlit/Texture")));
        renderer->SharedMaterial()->SetColor("_Color", Color::Parse(color));
        renderer->GetTransform()->SetPosition({0, 0, z});
        return renderer;
    }

    // Each call takes a new screenshot, so it shows changes made to the scene since the one
    // before.
    static Color32 Pixel(int x = 50, int y = 50) { return Screenshot()->GetPixel(x, y); }
};

TEST_F(Drawing, ARendererBoxesItsGeometryInTheWorld) {
    const auto solid = AddSolid("red", 5);
    solid->GetTransform()->SetLocalScale({2, 1, 1});
    solid->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    // 40 by 20 units, turned on its side.
    const Bounds box = solid->GetBounds();
    EXPECT_NEAR(box.center.z, 5, 1e-4);
    EXPECT_NEAR(box.size.x, 20, 1e-4);
    EXPECT_NEAR(box.size.y, 40, 1e-4);
    EXPECT_NEAR(box.size.z, 0, 1e-4);
    // A sprite's quad counts as its geometry; without a sprite there is only the position.
    const auto sprite = AddSprite("white", {3, 4, 0});
    EXPECT_NEAR(sprite->GetBounds().size.x, 20, 1e-4);
    sprite->sprite = nullptr;
    EXPECT_EQ(sprite->GetBounds(), (Bounds{{3, 4, 0}, {}}));
}

TEST_F(Drawing, FramesUpdateGeometryAlwaysButOpenNoWindowUntilSomethingIsDrawn) {
    // Static, so that the lambda can count without capturing anything.
    static int updates = 0;
    Drawable::BeforeDrawing() += [] { ++updates; };
    RenderPipeline::drawsFrames = true;
    AddSprite("red");
    Step();
    RenderPipeline::drawsFrames = false;
    const auto camera = AddCamera();
    Step();
    // The first step had drawing on but no camera, the second a camera but drawing off. Both count
    // as updates, and neither may open the window.
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(Window::Get().IsOpen());

    RenderPipeline::drawsFrames = true;
    Step();
    EXPECT_THAT(RenderTexture::OfScreen()->ReadBack()->GetPixel(50, 50), IsColor("red"));
    EXPECT_EQ(RenderPipeline::Statistics().drawCalls, 1);
    EXPECT_GE(GraphicsDevice::Get().maxTextureSize, 2048);
    camera->SetEnabled(false);
    Screen::Get().SetResolution(200, 120);
    Step();
    // With its only camera disabled, the resized screen must be black over its whole new area,
    // with no trace of the red sprite.
    EXPECT_EQ(CountPixels(*RenderTexture::OfScreen()->ReadBack(), {0, 0, 200, 120}, IsColor("black")), 200 * 120);
}

TEST_F(Drawing, CamerasPaintByDepthWithinTheirViewportsAndMasks) {
    // This camera has the greater depth, so it paints after the blue one. It covers the right half
    // and sees layer 5 alone.
    const auto top = AddCamera("#00FF00", 1);
    top->rect = {0.5f, 0, 0.5f, 1};
    top->cullingMask = 1 << 5;
    AddCamera("#0000FF")->cullingMask = 1;
    AddSprite("red");
    AddSprite("white", {0, 30, 0})->GetGameObject()->layer = 5;
    const auto picture = Screenshot();
    // Red covers x 40 to 59, but the green background of the upper camera hides it from x = 50 on,
    // which leaves 10 columns of 20 pixels.
    EXPECT_EQ(CountPixels(*picture, {0, 0, 100, 100}, IsColor("red")), 10 * 20);
    // The right half has its own middle at x = 75, so the white sprite at (0, 30) spans x 65 to 84
    // and y 70 to 89.
    EXPECT_EQ(CountPixels(*picture, {65, 70, 20, 20}, IsColor("white")), 20 * 20);
    EXPECT_THAT(picture->GetPixel(45, 80), IsColor("#0000FF"));
    EXPECT_THAT(picture->GetPixel(55, 50), IsColor("#00FF00"));

    // As an overlay camera it no longer paints over the base camera here, so the red beneath shows
    // again.
    top->renderType = CameraRenderType::Overlay;
    EXPECT_THAT(Pixel(55, 50), IsColor("red"));
    top->renderType = CameraRenderType::Base;
    // Clearing depth alone leaves the colours of the camera before, so red stays where this camera
    // draws nothing.
    top->clearMode = ClearMode::Depth;
    EXPECT_THAT(Pixel(55, 50), IsColor("red"));
}

TEST_F(Drawing, PointConversionsAgreeWithOneAnotherAndWithThePicture) {
    const auto camera = AddCamera();
    // An off-centre viewport and a camera turned about all three axes make a conversion that
    // forgets either of them miss the sprite, which is only 20 * 0.4 = 8 units wide.
    camera->rect = {0.1f, 0.2f, 0.8f, 0.6f};
    camera->GetTransform()->SetEulerAngles({5, -8, 30});
    const Vector3 point(12, 9, 4);
    AddSprite("red", point)->GetTransform()->SetLocalScale(Vector3(0.4f));
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_THAT(Pixel(onScreen.x, onScreen.y), IsColor("red"));
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // The distance is measured from the ray's own origin, so the check does not depend on
        // where along the line of sight the ray starts.
        EXPECT_LT(glm::distance(ray.GetPoint(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

// Each step lets a stronger rule overturn the outcome of the weaker one before it. What is drawn
// last ends up on top.
TEST_F(Drawing, TransparentThingsGoByLayerThenOrderThenQueueThenDistance) {
    AddCamera();
    // The position in this list is the drawing order: "Back" goes before "Default".
    SortingLayers::Names() = {"Back", "Default"};
    const auto red = AddSprite("red");
    const auto white = AddSprite("white");
    EXPECT_THAT(Pixel(), IsColor("white"));
    // The farther sprite is drawn first, so red now covers white.
    white->GetTransform()->SetPosition({0, 0, 5});
    EXPECT_THAT(Pixel(), IsColor("red"));
    // A later queue outweighs the distance, and the sorting order set on red next outweighs the
    // queue.
    white->InstancedMaterial()->renderQueue = 3001;
    EXPECT_THAT(Pixel(), IsColor("white"));
    red->sortingOrder = 1;
    EXPECT_THAT(Pixel(), IsColor("red"));
    red->sortingLayerName = "Back";
    white->color.a = 0.5f;
    // Red is now drawn first in spite of its higher order. White at half alpha over it gives 255
    // for red and about 128 for green and blue.
    EXPECT_THAT(Pixel(), IsColor("#FF8080"));
}

TEST_F(Drawing, SolidsHideWhatIsBehindThemAndHaveNoBackSide) {
    AddCamera();
    // The high sorting orders of the things behind must not bring them to the front: the depth of
    // the nearest solid decides.
    AddSprite("white", {0, 0, 1})->sortingOrder = 9;
    const auto nearest = AddSolid("red");
    AddSolid("#0000FF", 2)->sortingOrder = 1;
    EXPECT_THAT(Pixel(), IsColor("red"));
    // A negative scale reverses the winding of the triangles. The solid must still count as seen
    // from the front.
    nearest->GetTransform()->SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Pixel(), IsColor("red"));
    // Now its back faces the camera and is culled, which uncovers the white sprite at z = 1.
    nearest->GetTransform()->SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Pixel(), IsColor("white"));
    // Inverted culling keeps the back faces, so the turned solid is visible again.
    RenderPipeline::invertCulling = true;
    EXPECT_THAT(Pixel(), IsColor("red"));
}

TEST_F(Drawing, ACameraRenderedInMidFrameShowsTheChangesMadeJustBefore) {
    const auto camera = AddCamera();
    const auto covering = AddSprite("white", {0, 0, -1});
    const auto sprite = AddSprite("red");
    Step();
    // Both this and the change made by the listener below come after the last frame, so Render()
    // has to bring the scene up to date itself.
    covering->GetGameObject()->SetActive(false);
    Drawable::BeforeDrawing() += [sprite] { sprite->color.a = 0.5f; };
    // A disabled camera is left out of the normal drawing. Only the explicit Render() fills its
    // target, and the screen stays black at the end.
    camera->SetEnabled(false);
    camera->targetTexture = RenderTexture::GetTemporary(10, 10);
    camera->Render();
    // Red at half alpha over the black background gives 0x80, and the covering sprite is gone.
    EXPECT_THAT(camera->targetTexture->ReadBack()->GetPixel(5, 5), IsColor("#800000"));
    EXPECT_THAT(Pixel(), IsColor("black"));
}

TEST_F(Drawing, AnInstancedMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    AddCamera();
    const auto left = AddSprite("white", {-20, 0, 0});
    const auto right = AddSprite("white", {20, 0, 0});
    const auto own = left->InstancedMaterial();
    EXPECT_EQ(left->InstancedMaterial(), own);
    own->SetColor("_Color", Color::Parse("red"));
    EXPECT_THAT(Pixel(30, 50), IsColor("red"));
    EXPECT_THAT(Pixel(70, 50), IsColor("white"));
    // A clone makes a material of its own on request and does not share the one of its original.
    EXPECT_NE(Instantiate(left->GetGameObject())->GetComponent<Renderer>()->InstancedMaterial(), own);
}

TEST_F(Drawing, StencilAndClipRectangleMaskTheOverlayAndEditsShow) {
    const auto material = New<Material>(Shader::Find("UI/Default"));
    const auto halfClear = New<Texture2D>(2, 1);
    halfClear->filterMode = FilterMode::Point;
    // Only the left texel becomes white; the right one stays transparent.
    halfClear->SetPixels(0, 0, 1, 1, std::array<Color32, 1>{Color::White()});
    const auto mask = Quad({10, 10, 40, 40});
    const auto fill = Quad({0, 0, 100, 100}, Color::Parse("red"));
    Overlay overlay;
    // The first call raises the stencil from 0 to 1 where the mask is not clear, which is x 10 to
    // 29 and y 10 to 49. The second draws only where the stencil is 1 and cuts off everything
    // below y = 20, so red fills 20 by 30 pixels. The count of black shows that the mask itself
    // leaves no colour.
    overlay.calls = {
        {.mesh = mask.get(),
         .material = material.get(),
         .mainTexture = halfClear.get(),
         .stencil = StencilState{0, StencilState::Change::Increment, false}},
        {.mesh = fill.get(), .material = material.get(), .stencil = StencilState{1}, .clipRect = Rect{0, 20, 100, 80}}};
    for (int drawing = 0; drawing < 2; ++drawing) {
        const auto picture = Screenshot();
        EXPECT_EQ(CountPixels(*picture, {10, 20, 20, 30}, IsColor("red")), 20 * 30);
        EXPECT_EQ(CountPixels(*picture, {0, 0, 100, 100}, IsColor("black")), 100 * 100 - 20 * 30);
    }
    // The mesh has been drawn already, so an edit in place must reach the copy used for drawing.
    for (Vertex& vertex : fill->EditVertices(0, 4)) vertex.color = Color::White();
    EXPECT_THAT(Pixel(20, 30), IsColor("white"));

    // A quad has six indices, and this range would end at 3 + 6 = 9. The call is skipped with one
    // log entry.
    overlay.calls = {{.mesh = fill.get(), .material = material.get(), .firstIndex = 3, .indexCount = 6}};
    EXPECT_THAT(Pixel(), IsColor("black"));
    EXPECT_EQ(TakeLogs("reaches past the indices"), 1);
    // The four vertices are numbered 0 to 3, so index 4 is refused when the mesh is set.
    EXPECT_THROW(fill->Set(fill->Vertices(), std::array<std::uint32_t, 3>{0, 1, 4}), ArgumentException);
}

TEST_F(Drawing, ABlitRunsOnePassWithValuesFromMaterialThenGlobalsThenShader) {
    const auto material = MaterialOf(R"(
        @shader Test/Two passes
        @tag ParticleMask true
        @property _Level 0.2
        @common
        uniform float _Level;
        uniform sampler2D _Other;
        @pass 0
        @fragment
        void main() { fragColor = vec4(_Level, texture(_Other, vUv).g, texture(_MainTex, vUv).b, 1); }
        @pass 1
        @colorMask B
        @fragment
        void main() { fragColor = vec4(0); })");
    // Importing a shader also makes it findable under its @shader name.
    EXPECT_EQ(Shader::Find("Test/Two passes"), material->shader);
    EXPECT_EQ(material->GetTag("ParticleMask"), "true");
    const auto blit = [&](int pass) {
        const auto target = New<RenderTexture>(2, 2);
        Blit(*Texture2D::White(), *target, material.get(), pass);
        return target->ReadBack()->GetPixel(0, 0);
    };
    // The shader's own default 0.2 gives 0.2 * 255 = 51 = 0x33. The unset _Other reads as white,
    // as does the source, so green and blue are full.
    EXPECT_THAT(blit(0), IsColor("#33FFFF"));
    Shader::Globals().Set("_Level", 0.4f);
    Shader::Globals().Set("_Other", New<RenderTexture>(1, 1));
    // The global 0.4 gives 0x66 and displaces the default, and the blank global texture brings
    // green down to 0.
    EXPECT_THAT(blit(0), IsColor("#6600FF"));
    material->SetFloat("_Level", 0.6f);
    // The material's 0.6 gives 0x99 and wins over the global. Pass -1 runs both passes in turn,
    // and the second, limited to blue by its colour mask, clears that channel.
    EXPECT_THAT(blit(-1), IsColor("#990000"));
    EXPECT_THROW(blit(2), ArgumentOutOfRangeException);
}

TEST_F(Drawing, MistakesInAShaderAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"@shader A\n@blend Alpha", "Line 2: this must follow a @pass"},
        {"@shader A\n@pass 0\n@cull Sideways", "Line 3: \"Sideways\" is not one of Off, Back, Front"},
        {"@shader A\n@pass 1", "Line 2: the next pass is 0"},
        {"@shader A\n@property _X", "Line 2: a value is missing"},
        {"void main() {}", "Line 1: code must follow"},
        {"@shader A\n@pass 0", "Pass 0 has no @fragment"},
        {"", "no @shader line"}};
    // These mistakes are found while the text is read, before any drawing.
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { MaterialOf(text); }, ThrowsMessage<FormatException>(HasSubstr(message)));
    }

    AddCamera();
    AddSprite("red");
    // The white sprite would cover the red one if its shader worked, so red at the middle shows
    // that it was left out and the rest still drawn.
    AddSprite("white")->SetSharedMaterial(MaterialOf("@shader Broken\n@pass 0\n@fragment\n\nvoid main() { oops; }"));
    for (int drawing = 0; drawing < 2; ++drawing) EXPECT_THAT(Pixel(), IsColor("red"));
    // Two drawings yield a single report. "0:5" names the fifth line of the whole text, where main
    // stands, not a line counted from @fragment.
    EXPECT_EQ(TakeLogs("Pass 0 of the shader \"Broken\" does not compile: 0:5"), 1);
}

/// Notes each call, and what the middle of the target shows when a pass executes.
class Probe : public RenderFeature {
    // The package test below creates the feature from an asset by this registered name.
    QZ_TYPE(Probe, RenderFeature, "Test.Probe")

public:
    struct Pass : RenderPass {
        Pass(std::vector<std::string>& calls, int event) : calls(calls) { passEvent = event; }

        void SetUp(RenderContext&) override { calls.push_back("set up"); }
        void Execute(RenderContext& context) override {
            const Color32 pixel = context.ColorTarget().ReadBack()->GetPixel(50, 50);
            calls.push_back(Format("#{0:X2}{1:X2}{2:X2}", pixel.r, pixel.g, pixel.b));
            // Thrown after the colour is noted, so the list shows this pass ran and that the later
            // ones still follow.
            if (passEvent == RenderPassEvent::kBeforeRendering) throw Exception("A failing pass");
        }
        void CleanUp(RenderContext&) override { calls.push_back("clean up"); }

        std::vector<std::string>& calls;
    };

    void Create() override { calls.push_back("create"); }
    void Dispose() override { calls.push_back("dispose"); }
    void AddRenderPasses(RenderContext& context) override {
        // Limits the passes to the camera at depth 0; the second camera of the test adds none.
        if (context.GetCamera().depth != 0) return;
        for (Pass& pass : passes) context.Enqueue(pass);
    }

    // The feature and its passes write to this one list, the passes through a reference, so their
    // entries form a single sequence.
    std::vector<std::string> calls;
    // Listed out of drawing order on purpose: the pipeline has to sort them by their event.
    std::vector<Pass> passes{{calls, RenderPassEvent::kAfterTransparents},
                             {calls, RenderPassEvent::kBeforeRendering},
                             {calls, RenderPassEvent::kAfterSky}};
};

TEST_F(Drawing, FeaturePassesRunAtTheirPointsOfTheChosenCamera) {
    AddCamera("#0000FF");
    AddCamera("black", 1);
    AddSolid("red");
    AddSprite("white", {0, 0, -1});
    const auto probe = New<Probe>();
    RenderPipeline::AddFeature(probe);
    RenderPipeline::DrawScreen();
    // An inactive feature adds no passes, so the second drawing leaves no entries.
    probe->active = false;
    RenderPipeline::DrawScreen();
    ShutDownEngine();
    // The three colours follow the drawing: the cleared blue background, then the red solid, then
    // the white sprite on top. Every pass is cleaned up, the failing one too.
    EXPECT_THAT(probe->calls, ElementsAre("create", "set up", "set up", "set up", "#0000FF", "#FF0000", "#FFFFFF",
                                          "clean up", "clean up", "clean up", "dispose"));
    EXPECT_EQ(TakeLogs("A failing pass"), 1);
}

TEST_F(Drawing, APackageBringsItsFeaturesAndTheNextOneTakesThemAway) {
    TestContent().Add("Resources/Freeze.asset.json", R"({"$type": "Test.Probe", "active": false})").Install();
    ASSERT_EQ(RenderPipeline::Features().size(), 1u);
    const auto probe = Cast<Probe>(RenderPipeline::Features().front());
    // The name comes from the asset's file name without its extensions.
    EXPECT_EQ(probe->Name(), "Freeze");
    EXPECT_FALSE(probe->active);
    // Installing an empty package disposes of the feature. The pointer held here keeps it readable
    // afterwards.
    TestContent().Install();
    EXPECT_THAT(probe->calls, ElementsAre("create", "dispose"));
}

TEST_F(Drawing, AListenerMayRedirectRenderOrDestroyCamerasAsOneBegins) {
    const auto scene = AddCamera();
    const auto doomed = AddCamera("white", 1);
    const auto mirror = AddCamera();
    mirror->SetEnabled(false);
    const auto reflection = New<RenderTexture>(100, 100);
    AddSolid("red")->GetTransform()->SetPosition({0, 30, 0});
    RenderPipeline::BeginCameraRendering() += [=](Camera& camera) {
        // The listener is also called for the mirror camera from within its own Render() below.
        // Mirroring reverses the winding, so culling is inverted for that camera alone.
        RenderPipeline::invertCulling = mirror == &camera;
        // Without this return the nested call would start rendering the mirror again.
        if (scene != &camera) return;
        // This camera was due to paint the screen white after the scene camera. It must drop out
        // of the drawing already under way.
        DestroyImmediate(doomed);
        // A camera cannot be rendered again while its own rendering is beginning.
        EXPECT_THROW(camera.Render(), InvalidOperationException);
        // Copying comes first, so that the target and matrix set next are not overwritten by those
        // of the scene camera.
        mirror->CopyFrom(camera);
        mirror->targetTexture = reflection;
        // The flip stands on the right, so it applies to the world before the view does: the solid
        // at y = 30 appears at pixel row 20 instead of 80.
        mirror->customWorldToCamera = camera.WorldToCameraMatrix() * ComposeMatrix({}, {}, {1, -1, 1});
        mirror->Render();
        // The nested call left this set to true, and the scene camera's own drawing comes next.
        RenderPipeline::invertCulling = false;
    };
    EXPECT_THAT(Pixel(50, 80), IsColor("red"));
    EXPECT_THAT(reflection->ReadBack()->GetPixel(50, 20), IsColor("red"));
}

}  // namespace
}  // namespace qz::test
