/*
 * Checks the render features and the plane mirror by drawing small flat scenes and comparing
 * single pixels. Install loads the shell's content with a test's own feature assets and adds the
 * camera; then a test looks a feature up with Feature, changes its settings and draws with
 * Screenshot. Results are read from the screen or, through Published, from the textures that
 * features leave in the shader globals. ColorBuffer and Reflection extend the common fixture with
 * scenes of their own. Feature switches are static calls, while edited settings often need Create
 * before they take effect.
 */
#include "engine/platform/Screen.h"
#include "engine/render/LayerMask.h"
#include "engine/render/pipeline/RenderContext.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestContent.h"
#include "widgets/render/features/CustomGrabPassFeature.h"
#include "widgets/render/features/GrabColorBufferFeature.h"
#include "widgets/render/features/GrabPassRendererFeature.h"
#include "widgets/render/features/PostEffectFeature.h"
#include "widgets/render/reflection/PlaneReflection.h"

namespace qz::test {
namespace {

using namespace engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Must equal the number of the layer named SceneReflection, which the first Reflection test
// asserts.
constexpr int kSceneLayer = 8;

// Imports the text into a fresh shader and uses that directly, so no content has to be installed
// for it and no lookup by name takes place.
std::shared_ptr<Material> MaterialOf(std::string_view shaderText) {
    const auto shader = New<Shader>();
    shader->Import(AsBytes(shaderText));
    return New<Material>(shader);
}

/// The texture that shaders find under that name, read back.
std::shared_ptr<Texture2D> Published(std::string_view name) {
    // Gives null when the name was never set, when it holds an empty pointer and when the texture
    // is no RenderTexture, so a null result means that no readable copy is there.
    const auto* texture = Shader::Globals().Find<std::shared_ptr<Texture>>(name);
    const auto target = texture ? std::dynamic_pointer_cast<RenderTexture>(*texture) : nullptr;
    return target ? target->ReadBack() : nullptr;
}

/// A screen of 100x100 pixels with the shell's shaders and the features of the test, seen by a camera named
/// "Main Camera" that shows one unit as one pixel with the origin in the middle.
class RenderFeatures : public EngineTest {
protected:
    // Set in the constructor so that the size is in force before a derived SetUp or Install
    // creates the camera. A test that wants another size sets it before calling Install.
    RenderFeatures() { Screen::Get().SetResolution(100, 100); }

    /// Installs the shell's built-in resources and these feature settings, each "name": "json".
    void Install(std::initializer_list<std::pair<std::string, std::string>> features = {}) {
        TestContent content;
        content.AddShellContent("Resources");
        // The file name without its ending becomes the feature's name, the one that Feature looks
        // for: "Blurred" is stored as Resources/Test/Blurred.asset.json.
        for (const auto& [name, json] : features) content.Add("Resources/Test/" + name + ".asset.json", json);
        content.Install();
        camera = AddCamera("Main Camera");
    }

    /// The `which`th feature of that kind and name, in the pipeline's order.
    template <class T>
    static std::shared_ptr<T> Feature(std::string_view name, std::size_t which = 0) {
        for (const auto& feature : RenderPipeline::Features()) {
            auto found = std::dynamic_pointer_cast<T>(feature);
            // The decrement runs only after type and name have matched, so it counts matches and
            // not features. With which = 1 the first match lowers it to 0 and the second is
            // returned.
            if (found && found->Name() == name && which-- == 0) return found;
        }
        return nullptr;
    }

    static Ref<Camera> AddCamera(std::string_view name, std::string_view background = "black") {
        const auto made = GameObject::Create(std::string(name))->AddComponent<Camera>();
        made->orthographic = true;
        // Half the height of the view: 100 units fill the 100 pixels, so world x = -20 lies at
        // pixel 30. A test that changes the screen height loses this one-to-one scale.
        made->orthographicSize = 50;
        made->backgroundColor = Color::Parse(background);
        // The camera looks towards larger z, so of two solids the one with the smaller z is in
        // front.
        made->GetTransform()->SetPosition({0, 0, -100});
        return made;
    }

    /// An unlit rectangle facing the camera.
    static Ref<MeshRenderer> AddSolid(std::string_view color, Rect area, float z = 0) {
        const auto renderer = GameObject::Create()->AddComponent<MeshRenderer>();
        renderer->mesh = New<Mesh>();
        // White vertices leave the colour to the material's _Color. Each solid has a material of
        // its own, so recolouring one does not touch the others.
        renderer->mesh->SetQuad(area, {0, 0, 1, 1}, Color::White());
        renderer->SetSharedMaterial(New<Material>(Shader::Find("Unlit/Texture")));
        renderer->SharedMaterial()->SetColor("_Color", Color::Parse(color));
        renderer->GetTransform()->SetPosition({0, 0, z});
        return renderer;
    }

    // Draws a new picture at each call, so it also triggers passes that act once per drawing.
    // Several pixels of one picture need a single Screenshot that is kept.
    static Color32 Pixel(int x = 50, int y = 50) { return Screenshot()->GetPixel(x, y); }

    /// Saves a picture where QZ_SHOT_DIR asks for it.
    static std::shared_ptr<Texture2D> Shot(const std::string& name) {
        // getenv returns null when the variable is not set, and a std::string must not be built
        // from null, hence the choice in the next step.
        const char* folder = std::getenv("QZ_SHOT_DIR");
        return Screenshot(folder ? std::string(folder) + "/" + name + ".png" : std::string());
    }

    // Empty until Install has run.
    Ref<Camera> camera;
};

TEST_F(RenderFeatures, AGrabRequestCopiesOneMatchingPictureAndThenTurnsTheFeatureOff) {
    // Called before Install on purpose: the request is static and has to survive without any
    // feature to receive it.
    CustomGrabPassFeature::SetEnable(true);
    Install();
    // The shell's own, for cameras on the default layer.
    const auto feature = Feature<CustomGrabPassFeature>("CustomGrab");
    ASSERT_TRUE(feature);
    // Asked for before the feature existed: the wish is kept, and the feature was left off as authored.
    EXPECT_TRUE(CustomGrabPassFeature::Enable());
    EXPECT_FALSE(feature->active);
    // Withdraws the early request, so that the next drawing shows that nothing is published
    // unasked.
    CustomGrabPassFeature::SetEnable(false);
    feature->settings.sampleDown = 0.5f;

    const auto solid = AddSolid("red", {-50, -50, 100, 100});
    Screenshot();
    EXPECT_FALSE(Published("_GrabTexture"));

    // The drawing does not match the layer filter, so the request must stay open and not be used
    // up by the wrong camera.
    camera->GetGameObject()->layer = 3;
    CustomGrabPassFeature::SetEnable(true);
    EXPECT_TRUE(feature->active);
    Screenshot();
    EXPECT_FALSE(Published("_GrabTexture")) << "a camera on another layer";
    EXPECT_TRUE(CustomGrabPassFeature::Enable());

    // Back on the default layer the pending request is served without being made again. The copy
    // measures 100 * 0.5 = 50 pixels each way, and serving it clears both the request and the
    // active flag.
    camera->GetGameObject()->layer = 0;
    Screenshot();
    const auto copy = Published("_GrabTexture");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Width(), 50);
    EXPECT_EQ(copy->Height(), 50);
    EXPECT_THAT(copy->GetPixel(25, 25), IsColor("red"));
    EXPECT_FALSE(CustomGrabPassFeature::Enable());
    EXPECT_FALSE(feature->active);

    solid->SharedMaterial()->SetColor("_Color", Color::Parse("blue"));
    Screenshot();
    EXPECT_THAT(Published("_GrabTexture")->GetPixel(25, 25), IsColor("red")) << "the copy is kept";
    // Takes the copy without the blit material, which must give the same kind of result. The
    // request has to be renewed, since the previous one was used up.
    feature->settings.useBlitMat = false;
    CustomGrabPassFeature::SetEnable(true);
    Screenshot();
    EXPECT_THAT(Published("_GrabTexture")->GetPixel(25, 25), IsColor("blue"));
}

TEST_F(RenderFeatures, ACopyAtHalfScaleOfAWideTargetIsHalfAsWideAndHigh) {
    // Unequal sides reveal a mix-up of width and height: 192 * 0.5 = 96 and 108 * 0.5 = 54.
    Screen::Get().SetResolution(192, 108);
    Install({{"Plain", R"({"$type": "GrabColorBufferFeature", "settings": {"sampleDown": 0.5, "Blur": false}})"}});
    Feature<CustomGrabPassFeature>("CustomGrab")->settings.sampleDown = 0.5f;
    CustomGrabPassFeature::SetEnable(true);
    Screenshot();
    for (const char* name : {"_GrabTexture", "_BlurTexture"}) {
        const auto copy = Published(name);
        ASSERT_TRUE(copy) << name;
        EXPECT_EQ(copy->Width(), 96) << name;
        EXPECT_EQ(copy->Height(), 54) << name;
    }
}

class ColorBuffer : public RenderFeatures {
protected:
    /// Red on the left half, blue on the right, and a green band along the top, from y = 80 up.
    void SetUpScene(std::initializer_list<std::pair<std::string, std::string>> features) {
        Install(features);
        AddSolid("red", {-50, -50, 50, 100}, 1);
        AddSolid("blue", {0, -50, 50, 100}, 1);
        // At z = 0 it lies in front of the two halves at z = 1. World y from 30 to 50 corresponds
        // to pixel rows 80 to 99.
        AddSolid("lime", {-50, 30, 100, 20});
    }

    /// The published copy across the edge between the halves, from x = 44 to 55.
    static std::vector<Color32> AcrossTheEdge() {
        Screenshot();
        const auto copy = Published("_BlurTexture");
        std::vector<Color32> row;
        // Index 5 is x = 49, the last red column, and index 6 is x = 50, the first blue one.
        // Without a copy the entries are default colours, which tests recognise by their zero
        // alpha.
        for (int x = 44; x < 56; ++x) row.push_back(copy ? copy->GetPixel(x, 50) : Color32{});
        return row;
    }
};

// Names neither camera nor texture, so the defaults apply: the picture of "Main Camera", published
// as _BlurTexture.
constexpr const char* kBlurred =
    R"({"$type": "GrabColorBufferFeature", "settings": {"BlurShader": "QZFrame/GrabColorBlur", "BlurRange": 2}})";

TEST_F(ColorBuffer, BlursTheNamedCamerasPictureInTwoPassesAndPublishesIt) {
    SetUpScene({{"Blurred", kBlurred}});
    const auto feature = Feature<GrabColorBufferFeature>("Blurred");
    // The material exists only while blur is on and is made from BlurShader; without it the later
    // checks would merely see a plain copy.
    ASSERT_TRUE(feature && feature->BlurMaterial);
    const std::vector<Color32> blurred = AcrossTheEdge();
    EXPECT_THAT(blurred.front(), IsColor("red"));
    EXPECT_THAT(blurred.back(), IsColor("blue"));
    // Beside the edge the two colours mix, the more the closer.
    EXPECT_GT(blurred[5].b, 40);
    EXPECT_LT(blurred[5].r, 230);
    EXPECT_GT(blurred[5].r, blurred[5].b);
    EXPECT_GT(blurred[6].b, blurred[6].r);
    // The second pass blurs up and down: below the green band the red takes some green.
    const auto copy = Published("_BlurTexture");
    EXPECT_GT(copy->GetPixel(20, 79).g, 40);
    EXPECT_GT(copy->GetPixel(20, 79).r, copy->GetPixel(20, 79).g);
    EXPECT_THAT(copy->GetPixel(20, 70), IsColor("red"));
    // Row 79 is the last one below the green band. A pass that samples only sideways finds nothing
    // but red there, so green in the final copy must come from the second pass.
    EXPECT_THAT(Published("_SourceTex_Blur2")->GetPixel(20, 79), IsColor("red")) << "the first pass blurs across";

    // With range 0 no neighbour may mix in: x = 49 is pure red and x = 50 pure blue.
    GrabColorBufferFeature::SetBlurRange("Blurred", 0);
    const std::vector<Color32> sharp = AcrossTheEdge();
    EXPECT_THAT(sharp[5], IsColor("red"));
    EXPECT_THAT(sharp[6], IsColor("blue"));

    feature->settings.Blur = false;
    // Create rebuilds the feature from its settings; here it has to drop the blur material.
    // Setting a range afterwards must not bring the blur back.
    feature->Create();
    EXPECT_FALSE(feature->BlurMaterial);
    GrabColorBufferFeature::SetBlurRange("Blurred", 4);
    EXPECT_THAT(AcrossTheEdge()[5], IsColor("red")) << "a plain copy without blur";
}

TEST_F(ColorBuffer, CopiesOnlyForTheNamedCameraAndOnlyWhileTheControllerIsEnabled) {
    SetUpScene({{"Unnamed", R"({"$type": "GrabColorBufferFeature", "settings":
        {"FilterCameraName": "", "textureName": "_Unnamed"}})"}});
    // The shell's own, off until a controller turns it on.
    const auto feature = Feature<GrabColorBufferFeature>("GrabColor");
    ASSERT_TRUE(feature);
    EXPECT_FALSE(feature->active);
    // Adding the component enables it at once, which switches the feature on and hands it the
    // controller's BlurRange.
    const auto controller = GameObject::Create("Screen")->AddComponent<GrabColorBufferController>();
    EXPECT_TRUE(feature->active);
    EXPECT_EQ(feature->settings.BlurRange, 2);
    controller->SetEnabled(false);
    EXPECT_FALSE(feature->active);
    EXPECT_FALSE(AcrossTheEdge().front().a) << "nothing while off";

    // Changed while the controller is off, so the value can reach the feature only when it is
    // enabled again. The pure red beside the edge further down shows that it did.
    controller->BlurRange = 0;
    controller->SetEnabled(true);
    camera->GetGameObject()->SetName("Other Camera");
    EXPECT_FALSE(AcrossTheEdge().front().a) << "nothing for another camera";
    // The shell's own copies the picture of the shell's interface camera, which draws last.
    camera->GetGameObject()->SetName("UICamera");
    EXPECT_THAT(AcrossTheEdge()[5], IsColor("red"));
    EXPECT_FALSE(Published("_Unnamed")) << "a feature without a camera name adds no pass";
}

TEST_F(ColorBuffer, TheCopyOutlastsTheCameraUntilTheNextOne) {
    // A later camera whose grab takes a copy of the same size must not take the published one.
    SetUpScene({{"Plain", R"({"$type": "GrabColorBufferFeature", "settings": {"Blur": false}})"},
                {"Grab", R"({"$type": "GrabPassRendererFeature"})"}});
    const auto second = AddCamera("Second", "blue");
    // Draws after the main camera. With an empty culling mask it shows just its blue background,
    // in the pixels from 80 up on both axes.
    second->depth = 1;
    second->cullingMask = 0;
    second->rect = {0.8f, 0.8f, 0.2f, 0.2f};
    // The second round covers a texture that is given back after one frame and could be handed out
    // again in the next. Pixel (90, 90) lies in the second camera's area, so a reused texture
    // would show blue there instead of lime.
    for (int frame = 0; frame < 2; ++frame) {
        Screenshot();
        const auto copy = Published("_BlurTexture");
        ASSERT_TRUE(copy);
        EXPECT_THAT(copy->GetPixel(90, 90), IsColor("lime")) << "the main camera's picture, frame " << frame;
        EXPECT_THAT(copy->GetPixel(20, 50), IsColor("red"));
    }
}

TEST_F(ColorBuffer, OfTwoFeaturesWithOneNameOnlyTheFirstIsSwitched) {
    Install({{"Blurred", kBlurred}});
    TestContent content;
    // Two assets in different folders share the file name Twin and therefore the feature name.
    // This installation replaces the earlier one, so the list of instances must hold these two and
    // no longer "Blurred".
    content.Add("Resources/A/Twin.asset.json", kBlurred).Add("Resources/B/Twin.asset.json", kBlurred).Install();
    const auto first = Feature<GrabColorBufferFeature>("Twin", 0);
    const auto second = Feature<GrabColorBufferFeature>("Twin", 1);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(GrabColorBufferFeature::GrabColorBufferFeatureInstances().size(), 2u) << "the first package's left";
    // The static switches find their feature by name and stop at the first match, so the second
    // keeps its active flag and its range of 2. An unknown name changes nothing.
    GrabColorBufferFeature::SetActive(first->Name(), false);
    GrabColorBufferFeature::SetBlurRange(first->Name(), 7);
    EXPECT_FALSE(first->active);
    EXPECT_EQ(first->settings.BlurRange, 7);
    EXPECT_TRUE(second->active);
    EXPECT_EQ(second->settings.BlurRange, 2);
    GrabColorBufferFeature::SetActive("Nothing", false);
    EXPECT_TRUE(second->active);
}

/// Writes 1 into the stencil buffer where it draws, and no colour.
constexpr std::string_view kStencilWriter = R"(
@shader Test/Stencil writer
@pass 0
@colorMask 0
@stencil Always 1 Replace
@fragment
void main() { fragColor = vec4(1); })";

TEST_F(RenderFeatures, ThePostEffectShadesTheViewportWhereTheStencilHoldsItsValue) {
    // The layer filter works as a mask: the value 1 admits a camera on layer 0, while one on layer
    // 3 is passed over.
    Install({{"PostEffect", R"({"$type": "PostEffectFeature", "settings": {"FilterCamearLayer": 1,
        "PostEffectShader": "QZFrame/PostEffect"}})"}});
    const auto feature = Feature<PostEffectFeature>("PostEffect");
    ASSERT_TRUE(feature && feature->PostEffectMaterial && feature->FullQuadMesh);
    AddSolid("white", {-50, -50, 100, 100}, 10);
    const auto window = AddSolid("white", {-20, -20, 40, 40});
    // Leaves the white backdrop visible, since it writes no colour, but marks pixels 30 to 69 in
    // both directions with stencil value 1.
    window->SetSharedMaterial(MaterialOf(kStencilWriter));

    const auto picture = Shot("post-effect");
    EXPECT_THAT(picture->GetPixel(5, 5), IsColor("#808080"));
    EXPECT_THAT(picture->GetPixel(95, 95), IsColor("#808080")) << "the triangle reaches every corner";
    EXPECT_THAT(picture->GetPixel(50, 50), IsColor("white"));

    // Turns the result around: now only the marked window is shaded. Red at about half opacity
    // over white keeps red at 255 and halves green and blue, giving #FF8080. Create is needed for
    // the new settings to count.
    feature->settings.Stencil = 1;
    feature->settings.PostEffectColor = Color::Parse("#FF000080");
    feature->Create();
    EXPECT_THAT(Pixel(5, 5), IsColor("white"));
    EXPECT_THAT(Pixel(50, 50), IsColor("#FF8080"));

    PostEffectFeature::SetActive(feature->Name(), false);
    EXPECT_TRUE(feature->active) << "the switch does nothing";
    // Each round breaks one condition alone, first the camera's name and then its layer, so
    // neither filter can hide a failure of the other.
    for (const auto& [name, layer] : {std::pair("Other", 0), std::pair("Main Camera", 3)}) {
        camera->GetGameObject()->SetName(name);
        camera->GetGameObject()->layer = layer;
        EXPECT_THAT(Pixel(50, 50), IsColor("white")) << name;
    }
    // Restores name and layer, so that the inactive flag is the only reason left for an unshaded
    // picture.
    camera->GetGameObject()->SetName("Main Camera");
    camera->GetGameObject()->layer = 0;
    feature->active = false;
    EXPECT_THAT(Pixel(50, 50), IsColor("white"));
}

/// Shows the grabbed picture under another name, with its colours swapped.
constexpr std::string_view kOtherGrabReader = R"(
@shader Test/Other grab
@pass 0
@fragment
uniform sampler2D _OtherGrab;
void main() { fragColor = vec4(texelFetch(_OtherGrab, ivec2(gl_FragCoord.xy), 0).bgr, 1.0); })";

TEST_F(RenderFeatures, TheGrabPassRedrawsEveryCameraThroughItsMaterialAtItsTiming) {
    Install({{"Grey", R"({"$type": "GrabPassRendererFeature", "_material": {"shader": "QZFrame/GrabbedGrey"}})"}});
    const auto feature = Feature<GrabPassRendererFeature>("Grey");
    // Opaque on the left, with a transparent pane on the right half, so that the two timings give
    // different pictures.
    AddSolid("red", {-50, -50, 50, 100});
    const auto glass = GameObject::Create()->AddComponent<MeshRenderer>();
    glass->mesh = New<Mesh>();
    glass->mesh->SetQuad({0, -50, 50, 100}, {0, 0, 1, 1}, Color::White());
    glass->SetSharedMaterial(New<Material>(Shader::Find("Unlit/Transparent")));
    glass->SharedMaterial()->SetColor("_Color", Color::Parse("lime"));
    // A second camera sees only the right half, and is greyed as well.
    const auto second = AddCamera("Second", "blue");
    second->depth = 1;
    second->cullingMask = 0;
    second->rect = {0.8f, 0.8f, 0.2f, 0.2f};

    const auto grey = Shot("grab-pass");
    // Grey by the usual luma weights: red 0.299 * 255 = 76 (4C), lime 0.587 * 255 = 150 (96), blue
    // 0.114 * 255 = 29 (1D).
    EXPECT_THAT(grey->GetPixel(20, 50), IsColor("#4C4C4C"));
    EXPECT_THAT(grey->GetPixel(60, 50), IsColor("#969696"));
    EXPECT_THAT(grey->GetPixel(90, 90), IsColor("#1D1D1D"));

    // Grabbing before the transparent objects greys the red half, while the pane is drawn later on
    // top and keeps its colour. Create takes the new timing over.
    feature->_timing = GrabTiming::AfterOpaques;
    feature->Create();
    EXPECT_THAT(Pixel(20, 50), IsColor("#4C4C4C"));
    EXPECT_THAT(Pixel(60, 50), IsColor("lime")) << "drawn after the grab";

    feature->active = false;
    EXPECT_THAT(Pixel(20, 50), IsColor("red"));
    EXPECT_THAT(Pixel(90, 90), IsColor("blue"));
}

TEST_F(RenderFeatures, TheGrabbedPictureReachesTheMaterialUnderAnyName) {
    Install({{"Swap", R"({"$type": "GrabPassRendererFeature", "_grabbedTextureName": "_OtherGrab"})"}});
    const auto feature = Feature<GrabPassRendererFeature>("Swap");
    feature->_material = MaterialOf(kOtherGrabReader);
    feature->Create();
    // The reader swaps red and blue, so a blue pixel proves both that the picture was found under
    // the given name and that the material drew it.
    AddSolid("red", {-50, -50, 100, 100});
    EXPECT_THAT(Pixel(), IsColor("blue"));
    EXPECT_FALSE(Shader::Globals().Find<std::shared_ptr<Texture>>("_GrabbedTexture"));
}

TEST(GrabTimingExtensions, MapsEachTimingToItsPointAndRejectsOthers) {
    EXPECT_EQ(GrabTimingExtensions::ToRenderPassEvent(GrabTiming::AfterOpaques), 400);
    EXPECT_EQ(GrabTimingExtensions::ToRenderPassEvent(GrabTiming::AfterTransparents), 500);
    // The cast makes a value that is neither of the two mapped timings. The exception has to name
    // the argument.
    EXPECT_THAT([] { GrabTimingExtensions::ToRenderPassEvent(static_cast<GrabTiming>(2)); },
                ThrowsMessage<ArgumentOutOfRangeException>(HasSubstr("grabTiming")));
}

class Reflection : public RenderFeatures {
protected:
    /// Above the mirror plane at y = 0: a red square on the reflected layer and a green one on another. Below it, a
    /// reflecting floor.
    void SetUp() override {
        // Overrides run before each test, so tests of this fixture must not install again. The red
        // square fills pixels 10 to 29 across and 65 to 84 up, which puts its mirror image at rows
        // 15 to 34, on the floor.
        Install();
        AddSolid("red", {-40, 15, 20, 20})->GetGameObject()->layer = kSceneLayer;
        AddSolid("lime", {20, 15, 20, 20});
        floor = AddSolid("black", {-50, -50, 100, 50}, 5);
        floor->SetSharedMaterial(New<Material>(Shader::Find("QZFrame/PlanarReflection")));
        floor->SharedMaterial()->SetColor("_Color", Color::Parse("#404040"));
        // Half floor and half reflection: #404040 with red gives 64 / 2 + 255 / 2 = 160 (A0) and
        // 64 / 2 = 32 (20), hence #A02020. Where nothing is reflected the floor keeps its full
        // #404040.
        floor->SharedMaterial()->SetFloat("_Reflectivity", 0.5f);
        mirror = GameObject::Create("Mirror")->AddComponent<PlaneReflection>();
        mirror->SceneCamera = camera;
        Step();
    }

    Ref<MeshRenderer> floor;
    Ref<PlaneReflection> mirror;
};

TEST_F(Reflection, TheFloorShowsTheReflectedLayerMirroredInThePlane) {
    ASSERT_EQ(LayerMask::NameToLayer("SceneReflection"), kSceneLayer);
    // The floor shows the reflection from the drawing before, so one drawing has to fill the
    // texture before the picture that is checked. The same goes after each change to the mirror.
    Screenshot();
    const auto picture = Shot("plane-reflection");
    EXPECT_THAT(picture->GetPixel(20, 75), IsColor("red"));
    EXPECT_THAT(picture->GetPixel(20, 25), IsColor("#A02020")) << "the red square, mirrored";
    EXPECT_THAT(picture->GetPixel(20, 40), IsColor("#404040"));
    EXPECT_THAT(picture->GetPixel(80, 25), IsColor("#404040")) << "the green square is on another layer";
    EXPECT_TRUE(mirror->reflectionCam->targetTexture == mirror->reflectionRT);
    EXPECT_EQ(mirror->reflectionRT->Width(), 100);

    // Pixel row 5 is world y = -45. Mirrored in the plane at -10 it becomes 2 * -10 + 45 = 25,
    // inside the red square.
    mirror->GetTransform()->SetPosition({0, -10, 0});
    Screenshot();
    EXPECT_THAT(Pixel(20, 5), IsColor("#A02020")) << "a lower plane mirrors lower";

    mirror->SetEnabled(false);
    EXPECT_THAT(Pixel(20, 5), IsColor("#404040"));
    mirror->SetEnabled(true);
    Screenshot();
    EXPECT_THAT(Pixel(20, 5), IsColor("#A02020"));
    DestroyImmediate(mirror->GetGameObject());
    Step();
    // The global name remains but must hold an empty pointer, so no shader keeps using the
    // destroyed mirror's texture.
    EXPECT_FALSE(Shader::Globals().Find<std::shared_ptr<Texture>>("_ReflectionRT")->get());
    EXPECT_TRUE(Camera::All().size() == 1) << "the mirror's camera goes with it";
}

TEST_F(Reflection, TheMirrorTurnsFacesAroundSoThatBackFacesStayHidden) {
    // Seen from the back a solid hides; its mirror image must hide as well, which takes the turned culling.
    const auto turned = AddSolid("blue", {-10, 15, 20, 20});
    turned->GetGameObject()->layer = kSceneLayer;
    // Turns the back towards the camera. Mirroring reverses the winding of triangles; without
    // reversed culling the blue back would appear in the floor and the red front would vanish from
    // it.
    turned->GetTransform()->SetEulerAngles({0, 180, 0});
    Screenshot();
    const auto picture = Screenshot();
    EXPECT_THAT(picture->GetPixel(50, 75), IsColor("black"));
    EXPECT_THAT(picture->GetPixel(50, 25), IsColor("#404040"));
    EXPECT_THAT(picture->GetPixel(20, 25), IsColor("#A02020"));
}

TEST_F(Reflection, WithoutASceneCameraTheMirrorShowsNothingAndLeavesTheScreenAlone) {
    // Cleared after SetUp has already run a step with a camera, so the mirror has to cope with
    // losing it later. The ordinary picture must still be drawn.
    mirror->SceneCamera = nullptr;
    Screenshot();
    const auto picture = Screenshot();
    EXPECT_THAT(picture->GetPixel(20, 75), IsColor("red"));
    EXPECT_THAT(picture->GetPixel(80, 75), IsColor("lime"));
    EXPECT_THAT(picture->GetPixel(20, 25), IsColor("#404040"));
}

TEST_F(RenderFeatures, AFloatingObjectBobsAndSwaysAroundItsStartAndTurns) {
    Install();
    const auto floating = GameObject::Create("Buoy")->AddComponent<Floating>();
    // Set before the first step, because the expected places are measured from here.
    floating->GetTransform()->SetPosition({1, 2, 3});
    floating->zuoyou = 0.5f;
    // The loop below aims at 0.49 and not 0.5, since summed steps of 0.02 may end just short of
    // 0.5 and would then run one frame too many.
    Step();
    while (Time::FixedTime() < 0.49) Step();
    ASSERT_NEAR(Time::FixedTime(), 0.5, 1e-5);
    const Vector3 place = floating->GetTransform()->Position();
    // At half a second the bob is at its crest, 2 + 0.5. The sway is slower and has reached 45
    // degrees, so x = 1 + 0.5 * sin 45° = 1.354, and z does not move.
    EXPECT_NEAR(place.y, 2.5f, 1e-4);
    EXPECT_NEAR(place.x, 1 + 0.5f * std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(place.z, 3, 1e-6);
    // 25 frames of 0.02 s, each turning by 15 degrees a second.
    ASSERT_EQ(Time::FrameCount(), 25);
    EXPECT_NEAR(floating->GetTransform()->EulerAngles().y, 7.5f, 1e-3);
}

}  // namespace
}  // namespace qz::test
