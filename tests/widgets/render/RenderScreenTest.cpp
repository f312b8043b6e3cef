/*
 * Draws the sample's render screen as a whole and checks that mirror, stencil window, post effect
 * and blurred copy work together. SetUp picks the needed sample files, starts the UI and draws
 * once, because some textures lag one drawing behind. The test then takes pictures with a part
 * switched on and off and compares the same pixels, finding them by projecting places in the world
 * onto the screen, so most checks follow the layout of the sample.
 */
#include <filesystem>

#include "engine/platform/Screen.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "runtime/io/File.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiTest.h"
#include "widgets/render/features/GrabColorBufferFeature.h"
#include "widgets/render/features/PostEffectFeature.h"
#include "widgets/render/reflection/PlaneReflection.h"

namespace qz::test {
namespace {

using namespace engine;

/// The sample's render screen on a phone-shaped screen, with the sample's post effect.
class RenderScreen : public UnstartedUiTest {
protected:
    void SetUp() override {
        Screen::Get().SetResolution(360, 640);
        const std::filesystem::path root = QZ_SOURCE_DIR "/sample/content";
        for (const char* folder : {"Assets/Game/UI/Widgets", "Resources/Game"}) {
            for (const auto& file : std::filesystem::directory_iterator(root / folder)) {
                // The path relative to the content root serves both as the key of the asset and
                // for the name filter, so the directory in which the sources lie cannot affect the
                // choice.
                const std::string path = file.path().lexically_relative(root).string();
                const bool ours = file.path().filename().string().starts_with("Render") ||
                                  path.find("PostEffect") != std::string::npos;
                if (ours) content.Add(path, ReadFile(file.path()));
            }
        }
        // Has to follow the loop, since the content must be complete before the UI starts.
        Start();
        screen = Instantiate(OpenPackaged("assets/game/ui/widgets.vessel3d")->LoadAsset<GameObject>("RenderScreen"),
                             stage->UIList);
        Step(3);
        sceneCamera = screen->GetTransform()->Find("World/Main Camera")->GetGameObject()->GetComponent<Camera>();
        mirror = screen->GetComponentInChildren<PlaneReflection>();
        // The mirror and the blurred copy show the previous drawing.
        Screenshot();
    }

    // Returns the first feature of that type and name, or null, so callers assert the result
    // before using it.
    template <class T>
    static std::shared_ptr<T> Feature(std::string_view name) {
        for (const auto& feature : RenderPipeline::Features()) {
            if (auto found = std::dynamic_pointer_cast<T>(feature); found && found->Name() == name) return found;
        }
        return nullptr;
    }

    /// The pixel at the screen point of a place in the world.
    Color32 PixelAt(const Texture2D& picture, Vector3 world) const {
        // Projects with the 3D scene's camera. Places in the UI need Camera::Main instead, as the
        // stripes further down do.
        const Vector3 point = sceneCamera->WorldToScreenPoint(world);
        return picture.GetPixel(RoundToInt(point.x), RoundToInt(point.y));
    }

    // The path must name an existing child of the screen, since the result of Find is used
    // directly.
    Vector3 PlaceOf(std::string_view path) const { return screen->GetTransform()->Find(path)->Position(); }

    Ref<GameObject> screen;
    Ref<Camera> sceneCamera;
    Ref<PlaneReflection> mirror;
};

TEST_F(RenderScreen, ShowsTheMirrorTheStencilWindowAndTheBlurredCopyAndEachFeatureCanBeTurnedOff) {
    ASSERT_TRUE(sceneCamera && mirror);
    const char* folder = std::getenv("QZ_SHOT_DIR");
    const auto shown = Screenshot(folder ? std::string(folder) + "/render-screen.png" : std::string());

    // The floating cube's centre, mirrored in the floor.
    const Vector3 cube = PlaceOf("World/Floating Cube");
    // Mirroring in the horizontal plane at height f takes y to 2f - y: with the floor at 0, a cube
    // at 1.5 would appear at -1.5.
    const Vector3 mirrored{cube.x, 2 * PlaceOf("World/Floor").y - cube.y, cube.z};
    mirror->SetEnabled(false);
    const auto unmirrored = Screenshot();
    const Color32 reflected = PixelAt(*shown, mirrored);
    const Color32 plain = PixelAt(*unmirrored, mirrored);
    EXPECT_GT(reflected.r, plain.r + 30) << "the orange cube shows in the floor";
    EXPECT_GT(reflected.r, reflected.b);
    EXPECT_LE(plain.r, plain.b) << "the bare floor is bluish grey";
    // No Step call lies between the two pictures, so the floating cube is in the same place in
    // both.
    EXPECT_THAT(PixelAt(*unmirrored, cube), IsColor(PixelAt(*shown, cube))) << "the cube itself stays";
    mirror->SetEnabled(true);
    // Fills the reflection again, so that the next pictures do not differ because of the mirror.
    Screenshot();

    // The post effect shades all of the 3D view but the stencil window.
    const auto effect = Feature<PostEffectFeature>("PostEffect");
    ASSERT_TRUE(effect);
    const Rect view = sceneCamera->PixelRect();
    const Vector3 window = PlaceOf("World/Stencil Window");
    // The two pictures differ in this flag alone, so a changed pixel can be put down to the
    // effect.
    effect->active = false;
    const auto unshaded = Screenshot();
    effect->active = true;
    const auto shaded = Screenshot();
    EXPECT_THAT(PixelAt(*shaded, window), IsColor(PixelAt(*unshaded, window))) << "inside the window";
    // Four pixels in from the corner, clear of the border of the view.
    const Color32 corner = shaded->GetPixel(RoundToInt(view.x) + 4, RoundToInt(view.y) + 4);
    const Color32 bright = unshaded->GetPixel(RoundToInt(view.x) + 4, RoundToInt(view.y) + 4);
    EXPECT_LT(corner.b + 8, bright.b) << "outside it";
    // An opacity of A0, 160 / 255 = 0.63, leaves about 37 percent of the light: 200 would become
    // 75. The margin of 3 allows for rounding. The check before it demands a visible difference,
    // as a nearly black pixel could pass this one unshaded.
    EXPECT_NEAR(corner.b, bright.b * (1 - 0xA0 / 255.0), 3);

    // The blurred copy is the whole picture, its stripes' sharp edges smoothed.
    const auto blur = Feature<GrabColorBufferFeature>("GrabColor");
    ASSERT_TRUE(blur && blur->active);
    const auto* published = Shader::Globals().Find<std::shared_ptr<Texture>>("_BlurTexture");
    // The name may be known while its pointer is empty, so both are checked before the read-back.
    ASSERT_TRUE(published && *published);
    const auto copy = std::dynamic_pointer_cast<RenderTexture>(*published)->ReadBack();
    EXPECT_EQ(copy->Width(), 360);
    const auto red = screen->GetTransform()->Find("Stripes/Red")->GetGameObject()->GetComponent<RectTransform>();
    // GetRect is in local units; the scale turns half the height into world units, to be added to
    // positions.
    const float halfHeight = red->GetRect().height / 2 * red->LossyScale().y;
    const Vector3 edge = Camera::Main()->WorldToScreenPoint(red->Position() - red->Up() * halfHeight);
    const int x = RoundToInt(edge.x);
    // Two pixels below the red stripe's lower edge: outside it on the screen, but near enough for
    // the blur to carry red there.
    const int below = RoundToInt(edge.y) - 2;
    EXPECT_THAT(shaded->GetPixel(x, below), IsColor("#202636")) << "between the stripes on the screen";
    EXPECT_GT(copy->GetPixel(x, below).r, 0x40) << "the red bleeds into the gap in the copy";
    // Midway between the red stripe and the white one, neither reaches.
    const Vector3 white = Camera::Main()->WorldToScreenPoint(screen->GetTransform()->Find("Stripes/White")->Position() +
                                                             red->Up() * halfHeight);
    EXPECT_THAT(copy->GetPixel(x, RoundToInt((edge.y + white.y) / 2)), IsColor("#202636"));

    // Switching the controller off has to reach the feature at once, without another step.
    screen->GetComponent<GrabColorBufferController>()->SetEnabled(false);
    EXPECT_FALSE(blur->active);
}

}  // namespace
}  // namespace qz::test
