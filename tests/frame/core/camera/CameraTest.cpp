/*
 * Moves a rig that starts at kRest towards a target at (10, 0, 0) and compares its position at
 * chosen moments. SetUp builds the scene and adds "<" to one string when a move is entered and ">"
 * when it is left, so a test can check order and count together. Tests that ask the service for a
 * move call Adopt first, because without a scene camera the service throws. The last fixture
 * instead checks which blur backgrounds are pointed at a new camera.
 */
#include "frame/core/camera/QZCamTargetFocusNoDir.h"
#include "frame/core/camera/QZCameraManager.h"
#include "frame/core/camera/QZCameraTargetFocus.h"
#include "frame/ui/popup/PopManager.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/UiTest.h"
#include "widgets/render/blur/BlurBackground.h"

namespace qz {
namespace {

using namespace engine;
using enum ECameraCtrlType;
using test::IsNear;

// A finished move has to restore exactly this value, so the tests compare it with EXPECT_EQ, while
// points on the way use IsNear.
const Vector3 kRest(1, 2, -10);
/// Five units before the target, and one above.
const Vector3 kClose(10, 1, -5);

class CameraService : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        rig = GameObject::Create("Rig")->GetTransform();
        rig->SetPosition(kRest);
        // The service takes only a camera that has a parent. It is the parent that moves, so the
        // camera's local height of 3 plays no part in the positions compared.
        GameObject::Create("Camera", rig)->AddComponent<Camera>()->GetTransform()->SetLocalPosition({0, 3, 0});
        target = GameObject::Create("Target")->GetTransform();
        target->SetPosition({10, 0, 0});
        manager = Services::GetService<QZCameraManager>();
        manager->CamEnterMovingEvt() += [this] { events += "<"; };
        manager->CamExitMovingEvt() += [this] { events += ">"; };
    }

    void Adopt() { manager->InitSceneCamera(rig->GetGameObject()); }

    static std::shared_ptr<QZCameraParams> Move(ECameraCtrlType kind, float enter, float life, float exit) {
        const auto move = New<QZCameraParams>();
        move->camCtrl = kind;
        move->enterTime = enter;
        move->lifeTime = life;
        move->exitTime = exit;
        move->distance = 5;
        return move;
    }

    Ref<QZCameraManager> manager;
    Ref<Transform> rig, target;
    std::string events;
};

TEST_F(CameraService, NeedsACameraWithAParentAndFindsControllersByExactClass) {
    EXPECT_FALSE(manager->GetCameraController<QZCameraController>());
    EXPECT_THROW(manager->CameraFocusTarget(target, 5), InvalidOperationException);
    // Two refusals: an object without a camera, and a camera without a parent.
    EXPECT_THROW(manager->InitSceneCamera(target->GetGameObject()), ArgumentException);
    EXPECT_THROW(manager->InitSceneCamera(GameObject::Create()->AddComponent<Camera>()->GetGameObject()),
                 ArgumentException);

    const auto idle = rig->GetGameObject()->AddComponent<QZCamTargetFocusNoDir>();
    Adopt();
    Step(2);
    // The controller added beforehand does not become the current one, although it is derived. It
    // is found only under its own class, and two steps with it idle leave the rig at rest.
    EXPECT_EQ(manager->CameraController()->GetType(), TypeOf<QZCameraController>());
    EXPECT_TRUE(manager->GetCameraController<QZCamTargetFocusNoDir>() == idle);
    EXPECT_TRUE(manager->UICamera()->orthographic);
    EXPECT_EQ(manager->UICamera()->orthographicSize, 1);
    EXPECT_EQ(rig->Position(), kRest);
}

TEST_F(CameraService, SlidesToTheTargetAndBack) {
    Adopt();
    manager->CameraFocusTarget(target, 5);
    Step(1, 0.05);
    // One step of 0.05 covers a third of the way in. The rig is at the target at 1.1 (22 steps),
    // halfway back at 1.3 and at rest at 1.5.
    EXPECT_THAT(rig->Position(), IsNear(kRest + (kClose - kRest) / 3.f));
    Step(21, 0.05);
    EXPECT_THAT(rig->Position(), IsNear(kClose));
    Step(4, 0.05);
    EXPECT_THAT(rig->Position(), IsNear((kClose + kRest) / 2.f));
    // The exit event waits for the end of the way back, not for its beginning.
    EXPECT_EQ(events, "<");
    Step(4, 0.05);
    EXPECT_EQ(rig->Position(), kRest);
    EXPECT_EQ(events, "<>");
}

TEST_F(CameraService, PhasesThatAreEmptyOrJumpedOverSnap) {
    Adopt();
    // Each vector holds the enter, life and exit times. In the second, the step to 0.2 jumps past
    // the entry at 0.1 and lands in the life that lasts until 0.25; the step to 0.4 jumps over the
    // whole exit, which ends at 0.26.
    for (const Vector3& times : {Vector3(0, 0.25f, 0), Vector3(0.1f, 0.15f, 0.01f)}) {
        manager->DoCameraFocusTarget(*Move(ECam_FocusNoDir, times.x, times.y, times.z), target);
        Step(1, 0.2);
        EXPECT_THAT(rig->Position(), IsNear(kClose));
        Step(1, 0.2);
        EXPECT_EQ(rig->Position(), kRest);
    }
    EXPECT_EQ(events, "<><>");
}

TEST_F(CameraService, AMoveThatReplacesAnotherStillEndsAtRest) {
    Adopt();
    const auto view = Move(ECam_Focus, 0, 0.25f, 0);
    view->yAngle = 90;
    manager->CameraFocusTarget(target, 5);
    Step(3);
    manager->DoCameraFocusTarget(*view, target);
    // With no enter time the view applies at once, before any step. An angle of 90 puts the rig 5
    // units along x from the target, looking back along negative x.
    EXPECT_THAT(rig->Position(), IsNear(Vector3(15, 1, 0)));
    EXPECT_THAT(rig->Forward(), IsNear(-kRight));
    manager->DoCameraFocusTarget(*view, target);
    Step(2, 0.1);
    // Replaced moves report an entry but no exit, so a listener cannot count on pairs. The last
    // move lives 0.25, so it is still running at 0.2 and over at 0.3.
    EXPECT_EQ(events, "<<<");
    Step(1, 0.1);
    EXPECT_EQ(events, "<<<>");
    // Rest is the position from before the first move, not the place where a replacing move began.
    EXPECT_EQ(rig->Position(), kRest);
    EXPECT_THAT(rig->Forward(), IsNear(kForward));
}

TEST_F(CameraService, OneDelayedMoveWaitsAtATimeAndAFailedOneBlocksNothing) {
    Adopt();
    const auto move = Move(ECam_Focus, 0, 0.5f, 0);
    move->delay = 1;
    const auto doomed = GameObject::Create();
    manager->CameraFocusTarget(move, doomed->GetTransform());
    manager->CameraFocusTarget(move, target);
    // The second request is refused with this text, spelling included, because the first is still
    // waiting out its delay.
    EXPECT_EQ(TakeLogs("has camera controller acitivty"), 1);
    // The target goes while the move waits, so the start at 1.0 fails. The failure must also free
    // the waiting place, or the next request would be refused.
    Destroy(doomed);
    StepFor(1.1);
    EXPECT_EQ(TakeLogs("ArgumentNullException"), 1);

    manager->CameraFocusTarget(move, target);
    StepFor(0.9);
    EXPECT_EQ(events, "");
    StepFor(0.2);
    EXPECT_EQ(events, "<");
}

TEST_F(CameraService, AnExitListenerMayStartTheNextMove) {
    Adopt();
    manager->CamExitMovingEvt() += [&] {
        // The listener from SetUp was added earlier and has already written its ">" here. The
        // comparison lets only the first exit start a move; two moves of 1.5 then fit into 3.2.
        if (events == "<>") manager->CameraFocusTarget(target, 5);
    };
    manager->CameraFocusTarget(target, 5);
    StepFor(3.2);
    EXPECT_EQ(events, "<><>");
}

TEST_F(CameraService, AnAuthoredControllerMovesWhenItStarts) {
    // Adopt is not called: the component carries its own parameters and target, and its first step
    // is enough to move the rig.
    const auto focus = rig->GetGameObject()->AddComponent<QZCameraTargetFocus>();
    focus->cameraCtrlParams = Move(ECam_Focus, 0, 1, 0);
    focus->FocusTransform = target;
    Step();
    EXPECT_THAT(rig->Position(), IsNear(Vector3(10, 1, 5)));
}

using CameraOfAStage = test::UiTest;

TEST_F(CameraOfAStage, PointsTheBlurOfEachLayerThatHasOneAtTheNewCamera) {
    const Ref<PopManager> system = PopManager::OfSystem(), staged = PopManager::OfCurrentStage();
    ASSERT_TRUE(system && system->blur && staged && staged->blur);
    // A layer without a blur must be passed over, and the detached blur must keep its former
    // camera until it is put back.
    const Ref<BlurBackground> unused = std::exchange(staged->blur, nullptr);
    const Ref<GameObject> before = unused->targetCameraObj;
    const auto rig = GameObject::Create("Rig");
    const auto camera = GameObject::Create("Camera", rig->GetTransform())->AddComponent<Camera>();

    Services::GetService<QZCameraManager>()->InitSceneCamera(rig);
    EXPECT_TRUE(system->blur->targetCameraObj == camera->GetGameObject());
    EXPECT_TRUE(unused->targetCameraObj == before);
    staged->blur = unused;
    Services::GetService<QZCameraManager>()->InitSceneCamera(rig);
    EXPECT_TRUE(staged->blur->targetCameraObj == camera->GetGameObject());
}

}  // namespace
}  // namespace qz
