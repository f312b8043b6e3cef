/*
 * Checks that the blur components capture the right picture and then leave cameras, canvases and
 * objects as they found them. The first test captures by calling BlurBackground directly and reads
 * the pixels back; the next two let BlurBGBehaviour drive it over a few frames. Most checks
 * compare state after the capture with state before it, because a capture changes settings that
 * belong to others. The last test covers a RectBlur that has no camera to capture from.
 */
#include "engine/render/RenderTexture.h"
#include "frame/ui/popup/PopManager.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiTest.h"
#include "widgets/render/blur/BlurBGBehaviour.h"
#include "widgets/render/blur/BlurCameraProcessor.h"
#include "widgets/render/blur/RectBlur.h"

namespace qz::test {
namespace {

using namespace engine;

// The depth of -1 can be raised by a test to stack one camera over another.
class BlurTest : public UiTest {
protected:
    /// A camera below the interface that clears to the colour and draws nothing else.
    static Ref<Camera> CameraBelow(std::string_view color, float depth = -1) {
        const Ref<Camera> camera = GameObject::Create("Below")->AddComponent<Camera>();
        camera->depth = depth;
        camera->backgroundColor = Color::Parse(color);
        return camera;
    }
};

TEST_F(BlurTest, TheLayerBlurPaintsTheCamerasBelowItsCanvasOverTheWholePicture) {
    // Clearing only depth keeps the main camera from painting over the colour of the cameras
    // beneath it.
    Camera::Main()->clearMode = ClearMode::Depth;
    const Ref<Camera> half = CameraBelow("red");
    // Covers only the left half of the screen, yet the captured picture has to be red on both
    // sides. The capture must therefore ignore this rectangle and restore it.
    half->rect = {0, 0, 0.5f, 1};
    const Ref<Camera> elsewhere = CameraBelow("green");
    // Already draws into a texture of its own, so its green must not appear in the picture and its
    // target must stay.
    elsewhere->targetTexture = RenderTexture::GetTemporary(8, 8);
    // Lies above the red camera, at -0.5 against -1. Blue in the picture would mean that it had
    // cleared.
    const Ref<Camera> overlay = CameraBelow("blue", -0.5f);
    overlay->renderType = CameraRenderType::Overlay;
    overlay->renderPostProcessing = true;
    overlay->GetGameObject()->AddComponent<BlurOverlayCameraProcessor>();
    Step();

    const Ref<BlurBackground> blur = stage->PopMgr->blur;
    const Ref<RawImage> image = stage->PopMgr->BlurBG()->GetComponent<RawImage>();
    // Starts with the texture from before the capture and is sampled again inside the callback,
    // where the new picture must not be on the image yet.
    std::shared_ptr<Texture> shownInCallback = image->GetTexture();
    blur->GetCurRenderTexture();
    blur->Blur([&](const Value&) { shownInCallback = image->GetTexture(); }, {});

    // The overlay camera clears nothing while it is captured, so the red below it stays on the left.
    const auto picture = std::dynamic_pointer_cast<RenderTexture>(image->GetTexture())->ReadBack();
    // One sample near each side edge at half height: the left one lies inside the red camera's own
    // rectangle, the right one outside it.
    EXPECT_THAT(picture->GetPixel(20, picture->Height() / 2), IsColor("red", 12));
    EXPECT_THAT(picture->GetPixel(picture->Width() - 20, picture->Height() / 2), IsColor("red", 12));
    EXPECT_NE(shownInCallback, image->GetTexture());
    // From here on, everything the capture may have changed on the cameras has to read as it did
    // before.
    EXPECT_EQ(half->rect, Rect(0, 0, 0.5f, 1));
    EXPECT_TRUE(elsewhere->targetTexture);
    EXPECT_FALSE(half->targetTexture);
    EXPECT_EQ(overlay->renderType, CameraRenderType::Overlay);
    EXPECT_TRUE(overlay->renderPostProcessing);
    EXPECT_EQ(overlay->clearMode, ClearMode::Color);
}

TEST_F(BlurTest, ADrivenBlurGivesBackTheCanvasesAndTheCameraThatItBorrowed) {
    const Ref<GameObject> scene = GameObject::Create("SceneCamera");
    const Ref<GameObject> panel = AddToStage(R"({"RectTransform": {}, "Canvas": {"sortingOrder": 5}})");
    // Sorted at 9, above the panel's 5, so it would cover what the panel wants to capture. It must
    // be enabled again once the capture is done.
    const Ref<GameObject> above =
        AddToStage(R"({"RectTransform": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 9}})");
    const auto blur = panel->AddComponent<BlurBackground>();
    // An object chosen by the caller; the driver may replace it for the capture but has to put it
    // back.
    blur->targetCameraObj = scene;
    blur->GetCurRenderTexture();
    const auto driver = panel->AddComponent<BlurBGBehaviour>();
    Step(2);
    // The driver has found the BlurBackground on its own object, as nothing here assigns it.
    EXPECT_EQ(driver->blurBG, blur);
    EXPECT_TRUE(blur->isBlurred);
    EXPECT_EQ(blur->targetCameraObj, scene);
    EXPECT_TRUE(above->GetComponent<Canvas>()->Enabled());
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(BlurTest, ADrivenBlurLeavesItsObjectAndTheCanvasesSwitchedAsTheyWere) {
    const Ref<GameObject> panel = AddToStage(R"({"RectTransform": {}, "Canvas": {"sortingOrder": 5}})");
    const Ref<Canvas> off =
        AddToStage(R"({"RectTransform": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 9}})")
            ->GetComponent<Canvas>();
    // Switched off before the capture. Restoring must bring back this state and not simply enable
    // every canvas above the panel.
    off->SetEnabled(false);
    panel->AddComponent<BlurBackground>()->GetCurRenderTexture();
    const auto driver = panel->AddComponent<BlurBGBehaviour>();
    Step(2);
    // Makes sure that a capture took place; otherwise the check that follows would prove nothing.
    ASSERT_TRUE(driver->blurBG->isBlurred);
    EXPECT_FALSE(off->Enabled());

    // Asked for a capture while it is switched off, it stays off.
    panel->SetActive(false);
    // Called directly, because an inactive object gets no updates that would start the capture.
    driver->BlurBG();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(off->Enabled());

    // Its BlurBackground gone, it draws nothing and stays on.
    panel->SetActive(true);
    DestroyImmediate(driver->blurBG);
    Step(2);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(driver->Enabled());
}

TEST_F(BlurTest, AFrostedRectangleWithoutACanvasCameraTakesNoPicture) {
    // The canvas asks for a camera but names none, so RectBlur has nothing to take a picture with.
    // Its image must still be without a texture after three frames.
    const Ref<GameObject> glass = MakeObject(
        R"({"RectTransform": {}, "Canvas": {"renderMode": "ScreenSpaceCamera"}, "children": {"Glass": {"RectTransform": {}}}})");
    const auto blur = glass->GetTransform()->GetChild(0)->GetGameObject()->AddComponent<RectBlur>();
    Step(3);
    EXPECT_FALSE(blur->rawImage()->GetTexture());
}

}  // namespace
}  // namespace qz::test
