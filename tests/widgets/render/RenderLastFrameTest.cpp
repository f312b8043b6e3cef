/*
 * Checks the feature that freezes the screen on one frame, and the stage changes that go with it.
 * Arming is static: the next drawing of the matching camera is kept, and later drawings repeat it
 * until the feature is disabled or armed again. Tests change the camera's background between
 * drawings, so the colour that comes out tells a live frame from a repeated one.
 */
#include "engine/render/pipeline/RenderPipeline.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UiTest.h"
#include "widgets/render/GrabScreenTransition.h"
#include "widgets/render/RenderLastFrameFeature.h"

namespace qz::test {
namespace {

using namespace engine;

class RenderLastFrameTest : public UiTest {
protected:
    /// What the screen shows when the UI camera draws that colour.
    static Color32 Draw(std::string_view color) {
        // Each call draws a frame, so the first one after arming supplies the picture that is
        // kept.
        Camera::Main()->backgroundColor = Color::Parse(color);
        return Screenshot()->GetPixel(100, 100);
    }
};

TEST_F(RenderLastFrameTest, RepeatsTheArmingFrameExactlyUntilItIsTurnedOffOrArmedAgain) {
    const auto label = AddToStage(R"({"RectTransform": {"anchoredPosition": [-90, 300]}, "Text": {"text": "Frozen"}})");
    RenderLastFrameFeature::SetStaticEnable(true);
    const Bytes armed = Screenshot()->EncodeToPNG();
    DestroyImmediate(label);
    EXPECT_THAT(Draw("red"), IsColor("black"));
    // Comparing the whole encoded image also covers the label, which was destroyed after the
    // arming frame and must still be seen.
    EXPECT_TRUE(Screenshot()->EncodeToPNG() == armed);

    // Arming again lets one fresh frame through, here the blue one, which then replaces the old
    // picture.
    RenderLastFrameFeature::SetStaticEnable(true);
    EXPECT_THAT(Draw("blue"), IsColor("blue"));
    EXPECT_THAT(Draw("red"), IsColor("blue"));
    RenderLastFrame::RenderInstance->DisableEnable();
    EXPECT_THAT(Draw("red"), IsColor("red"));
}

TEST_F(RenderLastFrameTest, LeavesOtherCamerasAlone) {
    const Ref<GameObject> camera = context->UICamera->GetGameObject();
    RenderLastFrameFeature::SetStaticEnable(true);
    // Each round spoils one condition, the layer or the name. The blue drawing would be kept if
    // the camera matched, and red would then not appear.
    for (const auto& [name, layer] : {std::pair("UICamera", 0), std::pair("Other", 5)}) {
        camera->SetName(name);
        camera->layer = layer;
        Draw("blue");
        EXPECT_THAT(Draw("red"), IsColor("red")) << name;
    }
}

TEST_F(RenderLastFrameTest, StagesSwitchWithoutTheFeature) {
    // Holds the feature as a shared pointer, the form in which it is removed from the pipeline.
    const auto feature = Cast<RenderFeature>(RenderLastFrame::RenderInstance).Lock();
    RenderPipeline::RemoveFeature(feature);
    SystemManager::ShowStage<EmptyStage>();
    EXPECT_FALSE(RenderLastFrameFeature::StaticEnable());
    // The old stage's handle turns false, so the change completes without a frozen frame.
    EXPECT_TRUE(StepUntil([&] { return !stage; }));

    runner->Transition = New<GrabScreenTransition>();
    EXPECT_THROW(SystemManager::ShowStage<EmptyStage>(), NotImplementedException);
}

}  // namespace
}  // namespace qz::test
