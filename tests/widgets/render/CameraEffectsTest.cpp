/*
 * Runs the camera components frame by frame and compares positions with values worked out by hand.
 * The two shakers share a pattern: setting a shake enables the component, each frame moves the
 * target around its resting place, and when the time is over the target returns exactly and the
 * component switches itself off. The proxy starts such a shake on the main camera after a delay,
 * and CameraLookAt places its camera from a distance and two angles. Frames last 0.02 s, which the
 * counts below depend on.
 */
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestContent.h"
#include "widgets/render/camera/CameraLookAt.h"
#include "widgets/render/camera/CameraShake.h"
#include "widgets/render/camera/QZCameraEffectsProxy.h"
#include "widgets/render/camera/ShakeCamera.h"

namespace qz::test {
namespace {

using namespace engine;
using CameraEffects = EngineTest;

TEST_F(CameraEffects, AViewportAndAnElementShakeLessAndLessAndComeBackToRest) {
    // A fixed seed gives the same directions on each run; the checks themselves look at lengths
    // and limits.
    Random::InitState(7);
    Screen::Get().SetResolution(800, 400);
    const auto object = MakeObject(R"({"Camera": {"rect": {"x": 0.1, "y": 0.2, "width": 0.5, "height": 0.5}},
        "ShakeCamera": {}, "children": {"Node": {"RectTransform": {"anchoredPosition": [5, 6]}}}})");
    const auto shaker = object->GetComponent<ShakeCamera>();
    const auto camera = object->GetComponent<Camera>();
    const auto node = object->GetTransform()->Find("Node")->AsRect();
    shaker->SetCamera(camera);
    shaker->SetShakeNode(node);
    // No shake time is set yet, so the first update switches the component off.
    Step();
    EXPECT_FALSE(shaker->Enabled());

    shaker->SetShakeTime(1);
    EXPECT_TRUE(shaker->Enabled());
    EXPECT_EQ(shaker->ShakeTime(), 1);
    int jitters = 0;
    Vector2 last = node->AnchoredPosition();
    while (shaker->Enabled()) {
        Step();
        const Vector2 position = node->AnchoredPosition();
        // Leaves out frames without a new jitter, and the final one, in which the element is back
        // at rest and the falloff no longer applies.
        if (position == last || !shaker->Enabled()) continue;
        last = position;
        const Vector2 offset = position - Vector2(5, 6);
        const float left = shaker->ShakeTime();
        // The offset falls with the cube of the time left: 20 pixels at a full second, 2.5 at half
        // a second.
        EXPECT_NEAR(glm::length(offset), 20 * left * left * left, 1e-3) << "with " << left << " s left";
        // The same offset, in pixels, on a viewport that spans the screen from 0 to 1.
        EXPECT_THAT(camera->rect.Min(), IsNear(Vector2(0.1f, 0.2f) + offset / Vector2(800, 400)));
        EXPECT_THAT(camera->rect.Size(), IsNear(Vector2(0.5f, 0.5f)));
        // The first jitter comes after one frame, with 0.98 s left, which makes about 18.8 pixels.
        if (jitters++ == 0) EXPECT_NEAR(glm::length(offset), 20 * 0.98f * 0.98f * 0.98f, 1e-3);
    }
    // A jitter every other frame of 0.02 s at 30 a second.
    EXPECT_EQ(jitters, 25);
    // Compared exactly: the resting values must be put back as stored, not reached by undoing
    // offsets, which would leave rounding errors.
    EXPECT_EQ(node->AnchoredPosition(), Vector2(5, 6));
    EXPECT_EQ(camera->rect, (Rect{0.1f, 0.2f, 0.5f, 0.5f}));
}

TEST_F(CameraEffects, AShakeWithNothingToMoveSwitchesItselfOff) {
    const auto shaker = MakeObject(R"({"ShakeCamera": {"Fps": 10, "ShakeDeltaMax": 4}})")->GetComponent<ShakeCamera>();
    EXPECT_EQ(shaker->Fps, 10);
    EXPECT_EQ(shaker->ShakeDeltaMax, 4);
    // Written by name, as an authored event does.
    shaker->GetType().FindMember("ShakeTime")->Set(*shaker, Value::Of(5.f));
    EXPECT_TRUE(shaker->Enabled());
    EXPECT_EQ(shaker->totalShakeTime, 5);
    Step();
    // One frame is enough although nearly 5 s remain, since neither a camera nor a node was given.
    EXPECT_FALSE(shaker->Enabled());
}

TEST_F(CameraEffects, ACameraShakesInsideItsRadiusAndRestsAfterwards) {
    Random::InitState(3);
    const auto object = MakeObject(R"({"Transform": {"localPosition": [1, 2, 3]}, "CameraShake": {}})");
    const auto shake = object->GetComponent<CameraShake>();
    // Without a target of its own, the component shakes the transform it sits on.
    EXPECT_EQ(shake->camTransform, object->GetTransform());
    EXPECT_EQ(shake->decreaseFactor, 1);
    Step();
    EXPECT_FALSE(shake->Enabled());

    shake->SetShake(ShakeAmplitude::Middle);
    // shake is the time left and shakeAmount the radius. 0.1 s lasts for the five frames of the
    // loop, and the step after it brings the camera back to rest.
    EXPECT_EQ(shake->shake, 0.1f);
    EXPECT_EQ(shake->shakeAmount, 0.2f);
    bool moved = false;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        const float away = glm::distance(object->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
        EXPECT_LE(away, 0.2f + 1e-5f);
        // Collected over all frames, so that one offset that happens to be tiny does not decide
        // the result.
        moved |= away > 0;
    }
    EXPECT_TRUE(moved);
    Step();
    EXPECT_FALSE(shake->Enabled());
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(1, 2, 3));

    // Set to a value that Middle does not use, to show that an amplitude outside the known ones
    // leaves the radius alone and starts nothing.
    shake->shakeAmount = 0.5f;
    shake->SetShake(static_cast<ShakeAmplitude>(3));
    EXPECT_FALSE(shake->Enabled());
    EXPECT_EQ(shake->shakeAmount, 0.5f);
    EXPECT_EQ(shake->shake, 0);

    const auto other = MakeObject(R"({"Transform": {"localPosition": [0, 9, 0]}})");
    shake->SetTarget(other->GetTransform());
    // The resting place is taken from the new target when it is set, so the shake returns there
    // and not to the old camera's position.
    EXPECT_EQ(shake->originalPos, Vector3(0, 9, 0));
    // By name, as authored events and loaded code start it.
    EXPECT_TRUE(object->SendMessage("Shake", 0.05f));
    EXPECT_EQ(shake->shake, 0.05f);
    // 0.05 s covers two and a half frames: the target is displaced after the first and at rest
    // after three more.
    Step();
    EXPECT_NE(other->GetTransform()->LocalPosition(), Vector3(0, 9, 0));
    Step(3);
    EXPECT_EQ(other->GetTransform()->LocalPosition(), Vector3(0, 9, 0));
    EXPECT_EQ(object->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(CameraEffects, TheProxyShakesTheMainCameraAfterItsDelay) {
    // The radius of 0.01 differs from the proxy's 0.2, so the check below can tell that the proxy
    // has overwritten it.
    const auto camera = MakeObject(R"({"tag": "MainCamera", "Camera": {}, "CameraShake": {"shakeAmount": 0.01}})");
    const auto shake = camera->GetComponent<CameraShake>();
    Step();
    const auto proxy = MakeObject(R"({"QZCameraEffectsProxy": {"shakeDelay": 0.5, "shakeTime": 0.3,
        "decreaseFactor": 2}})")
                           ->GetComponent<QZCameraEffectsProxy>();
    EXPECT_EQ(proxy->shakeAmount, 0.2f);
    // 0.45 s is short of the delay of 0.5 s; another 0.1 s passes it.
    StepFor(0.45);
    EXPECT_FALSE(shake->Enabled());
    StepFor(0.1);
    EXPECT_TRUE(shake->Enabled());
    EXPECT_EQ(shake->shakeAmount, 0.2f);
    EXPECT_EQ(shake->decreaseFactor, 2);
    // 0.9 s after the start the delay and the shake, 0.8 s together, are over, and the camera's
    // own decreaseFactor is back.
    StepFor(0.35);
    EXPECT_EQ(shake->decreaseFactor, 1);

    // Without a main camera nothing is waited for.
    camera->SetActive(false);
    // Switching the proxy off and on starts it anew while no main camera is active. The camera
    // returns only afterwards, so a proxy still waiting would find it.
    proxy->SetEnabled(false);
    proxy->SetEnabled(true);
    camera->SetActive(true);
    // A marker value: a shake begun within the next second, twice the delay, would replace it.
    shake->decreaseFactor = 3;
    StepFor(1);
    EXPECT_EQ(shake->decreaseFactor, 3);
}

TEST_F(CameraEffects, LookAtOrbitsTheTargetAtItsDistanceAndAngles) {
    const auto target = MakeObject(R"({"Transform": {"localPosition": [1, 2, 3]}})");
    const auto camera = MakeObject(R"({"CameraLookAt": {"_distance": 10}})");
    const auto look = camera->GetComponent<CameraLookAt>();
    look->LookAt = target->GetTransform();
    Step();
    // The camera sits at the target minus 10 times its forward direction: with both angles 0 that
    // is z = 3 - 10 = -7.
    EXPECT_THAT(camera->GetTransform()->Position(), IsNear(Vector3(1, 2, -7)));
    EXPECT_THAT(camera->GetTransform()->Forward(), IsNear(kForward));

    look->_angleY = 90;
    Step();
    // A quarter turn makes forward point right, so x becomes 1 - 10 = -9 while y and z are those
    // of the target.
    EXPECT_THAT(camera->GetTransform()->Position(), IsNear(Vector3(-9, 2, 3)));
    EXPECT_THAT(camera->GetTransform()->Forward(), IsNear(kRight));

    // Reset so that the next position depends on _angleX alone.
    look->_angleY = 0;
    look->_angleX = 90;
    Step();
    // Tipped forward by a right angle: above the target, looking down.
    EXPECT_THAT(camera->GetTransform()->Position(), IsNear(Vector3(1, 12, 3)));
    EXPECT_THAT(camera->GetTransform()->Forward(), IsNear(-kUp));
}

}  // namespace
}  // namespace qz::test
