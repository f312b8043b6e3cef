#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/renderers/Renderer.h"
#include "runtime/text/Format.h"
#include "tests/engine/ui/CanvasFixture.h"
#include "tests/support/TestContent.h"
#include "widgets/layout/ui3d/Container3D.h"
#include "widgets/layout/ui3d/UIProjection.h"

namespace qz::test {
namespace {

using namespace engine;
using UIProjection = CanvasFixture;

/// A model whose box collider is 4 wide, 1 tall and 2 deep, centred at (1, 0.5, 0.2) of its object.
Ref<GameObject> MakeModel(int layer = 0) {
    return MakeObject(
        Format(R"({{"layer": {0}, "BoxCollider": {{"size": [4, 1, 2], "center": [1, 0.5, 0.2]}}}})", layer));
}

TEST_F(UIProjection, AContainerStretchesItsModelsOverTheRectangleAndCentresThem) {
    struct Case {
        float zMatch;
        float depthScale;
    };
    for (const Case test : {Case{0.5f, 75}, {0, 50}, {1, 100}}) {
        SCOPED_TRACE(test.zMatch);
        const auto holder = MakeObject(Format(R"({{"RectTransform": {{"sizeDelta": [200, 100]}},
            "Container3D": {{"alignMode": "ByCollider", "ZMatch": {0}, "ZOffsetRatio": 0.5}}}})",
                                              test.zMatch));
        const auto container = holder->GetComponent<Container3D>();
        container->AddObject(MakeModel());
        const Ref<Transform> inside = container->container();
        EXPECT_EQ(inside->Name(), "container");
        EXPECT_EQ(inside->Parent(), holder->GetTransform());
        // 200 / 4 across and 100 / 1 down; the depth between the two as ZMatch says.
        EXPECT_THAT(inside->LocalScale(), IsNear(Vector3(50, 100, test.depthScale)));
        // The box's centre on the pivot, pushed back by half its depth.
        const Bounds box = container->contents[0]->GetComponent<BoxCollider>()->GetBounds();
        EXPECT_THAT(box.center, IsNear(Vector3(0, 0, test.depthScale)));
        Destroy(holder);
        Step();
    }
}

TEST_F(UIProjection, AContainerFitsAgainWhenItsRectangleChangesSize) {
    const auto holder = MakeObject(R"({"RectTransform": {"sizeDelta": [200, 100]}, "Container3D": {}})");
    const auto container = holder->GetComponent<Container3D>();
    const auto model = MakeObject(R"({"MeshRenderer": {}})");
    const auto quad = New<Mesh>();
    quad->SetQuad({0, 0, 8, 1}, {0, 0, 1, 1}, {255, 255, 255, 255});
    model->GetComponent<MeshRenderer>()->mesh = quad;
    container->AddObject(model);
    // The quad is twice as wide as its rectangle in x (once scaled to 1 by the 1-unit height): half width.
    EXPECT_THAT(container->container()->LocalScale(), IsNear(Vector3(25, 100, 62.5f)));
    EXPECT_THAT(model->GetComponent<MeshRenderer>()->GetBounds().center, IsNear(Vector3(0)));
    Step();
    holder->GetRectTransform()->SetSizeDelta({400, 100});
    EXPECT_THAT(container->container()->LocalScale(), IsNear(Vector3(50, 100, 75)));

    // Objects on layers outside the mask, and objects without a renderer, are not measured.
    container->layerMask = 1 << 3;
    const Vector3 before = container->container()->LocalScale();
    container->AddObject(MakeModel(0));
    EXPECT_THAT(container->container()->LocalScale(), IsNear(before));
    EXPECT_TRUE(container->checkMask(3));
    EXPECT_FALSE(container->checkMask(0));

    container->ClearObjects();
    Step();
    EXPECT_FALSE(model);
    EXPECT_TRUE(container->contents.empty());
    EXPECT_EQ(container->container()->ChildCount(), 0);
}

TEST_F(UIProjection, AModelAddedRightAfterAClearIsFittedAlone) {
    const auto holder = MakeObject(R"({"RectTransform": {"sizeDelta": [200, 100]},
        "Container3D": {"alignMode": "ByCollider"}})");
    const auto container = holder->GetComponent<Container3D>();
    const auto old = MakeObject(R"({"BoxCollider": {"size": [1, 4, 1]}})");
    container->AddObject(old);
    container->ClearObjects();
    container->AddObject(MakeModel());
    // As for the model alone: 200 / 4 across and 100 / 1 down, whatever the old one measured.
    EXPECT_THAT(container->container()->LocalScale(), IsNear(Vector3(50, 100, 75)));
    EXPECT_FALSE(old->ActiveSelf());
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(container->container()->ChildCount(), 1);
}

TEST_F(UIProjection, AContainerShrunkToNothingKeepsItsModelsUntilItIsShownAgain) {
    const auto holder = MakeObject(R"({"RectTransform": {"sizeDelta": [200, 100], "localScale": [0, 0, 0]},
        "Container3D": {"alignMode": "ByCollider"}})");
    const auto container = holder->GetComponent<Container3D>();
    Step();
    container->AddObject(MakeModel());
    EXPECT_EQ(container->container()->LocalScale(), Vector3(1));
    // Grown back over some frames, as in a pop-in, it fits as though it had never been small.
    for (int frame = 1; frame <= 10; ++frame) {
        holder->GetTransform()->SetLocalScale(Vector3(frame / 10.f));
        Step();
    }
    EXPECT_THAT(container->container()->LocalScale(), IsNear(Vector3(50, 100, 75)));
}

TEST_F(UIProjection, AContainerWithoutMeasurablePartsIsLeftAlone) {
    const auto holder = MakeObject(R"({"RectTransform": {"sizeDelta": [200, 100]}, "Container3D": {},
        "children": {"container": {"RectTransform": {"localPosition": [1, 2, 3]}}}})");
    const auto container = holder->GetComponent<Container3D>();
    container->AddObject(MakeObject(R"({})"));
    EXPECT_EQ(container->container(), holder->GetTransform()->Find("container"));
    EXPECT_EQ(container->container()->LocalScale(), Vector3(1));
    EXPECT_EQ(container->container()->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(UIProjection, APerspectiveCameraIsPlacedSoThatTheCanvasFillsItsView) {
    const auto camera = MakeObject(R"({"Camera": {"fieldOfView": 60}, "UICamera3D": {},
        "Transform": {"localEulerAngles": [30, 40, 0]}})",
                                   canvas->GetTransform());
    Step();
    // Half of the 200-pixel canvas over tan 30 degrees.
    const float distance = 100 / std::tan(glm::radians(30.f));
    EXPECT_NEAR(UICamera3D::calcuDistance(canvas, 60), distance, 1e-3);
    EXPECT_THAT(camera->GetTransform()->Position(), IsNear(canvas->GetTransform()->Position() - distance * kForward));
    EXPECT_EQ(camera->GetTransform()->LocalRotation(), Quaternion());

    // An orthographic camera is not moved.
    camera->GetComponent<Camera>()->orthographic = true;
    camera->GetTransform()->SetLocalPosition({});
    Step();
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), Vector3(0));
}

/// A canvas shown by a perspective camera with a field of 90 degrees, 100 units in front of it.
struct PerspectiveCanvas {
    explicit PerspectiveCanvas(std::string_view above) {
        eye = MakeObject(R"({"Camera": {"fieldOfView": 90}})")->GetComponent<Camera>();
        root = MakeObject(Format(R"({{"RectTransform": {{}}, "Canvas": {{"renderMode": "ScreenSpaceCamera",
            "planeDistance": 100}}, "children": {{"G": {0}}}}})",
                                 above));
        root->GetComponent<Canvas>()->SetWorldCamera(eye);
        group = root->GetTransform()->Find("G");
        parent = group->Find("P");
        element = parent->Find("E");
    }

    Ref<Camera> eye;
    Ref<GameObject> root;
    Ref<Transform> group;
    Ref<Transform> parent;
    Ref<Transform> element;
};

TEST_F(UIProjection, AnElementInFrontOfTheCanvasKeepsItsPlaceAndSizeOnTheScreen) {
    struct Case {
        const char* group;
        float scale;
        Vector3 place;
    };
    const Case cases[] = {
        // Halfway to the camera: half the size, pushed outward along the ray.
        {R"("RectTransform": {})", 0.5f, {-20, -15, -50}},
        {R"("Transform": {})", 0.5f, {-20, -15, -50}},
        // A canvas of its own, 100 behind the root's plane: 150 of the 200 to its plane are left.
        {R"("RectTransform": {"localPosition": [0, 0, 100]}, "Canvas": {})", 0.75f, {-10, -7.5f, -50}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.group);
        const PerspectiveCanvas scene(Format(R"({{{0}, "children": {{"Before": {{"RectTransform": {{}}}},
            "P": {{"RectTransform": {{"anchoredPosition": [40, 30]}},
                   "children": {{"E": {{"RectTransform": {{"localPosition": [0, 0, -50]}}, "UIProjectFixer": {{}}}}}}}},
            "After": {{"RectTransform": {{}}}}}}}})",
                                             test.group));
        Step();
        const Ref<Transform>& element = scene.element;
        const Ref<Transform>& parent = scene.parent;
        const Vector3 laidOut = parent->Position();
        EXPECT_THAT(element->LocalScale(), IsNear(Vector3(test.scale)));
        EXPECT_THAT(element->LocalPosition(), IsNear(test.place));
        EXPECT_THAT(Vector2(scene.eye->WorldToScreenPoint(element->Position())),
                    IsNear(Vector2(scene.eye->WorldToScreenPoint(laidOut))));
        // Its parent keeps its own parent and its place among its siblings, frame after frame.
        Step(3);
        EXPECT_EQ(parent->Parent(), scene.group);
        EXPECT_EQ(parent->SiblingIndex(), 1);
        EXPECT_THAT(parent->Position(), IsNear(laidOut));
        EXPECT_THAT(element->LocalPosition(), IsNear(test.place));
        Destroy(scene.root);
        Destroy(scene.eye->GetGameObject());
        Step();
    }
}

TEST_F(UIProjection, AFollowerStaysOverItsTargetAndGoesWithoutOne) {
    const auto world = MakeObject(R"({"Transform": {"localPosition": [0, 0, -10]},
        "Camera": {"cullingMask": 1, "depth": 0}})");
    MakeObject(R"({"Transform": {"localPosition": [0, 0, -10]},
        "Camera": {"cullingMask": 32, "depth": 1, "orthographic": true, "orthographicSize": 100}})");
    const auto target = MakeObject(R"({"Transform": {"localPosition": [2, 1, 5]}})");
    const auto follower = MakeObject(R"({"layer": 5})");
    FollowBehaviour::Get(follower)->SetTarget(target, {4, 0});
    EXPECT_EQ(FollowBehaviour::Get(follower), follower->GetComponent<FollowBehaviour>());
    Step();
    const Vector3 seen = world->GetComponent<Camera>()->WorldToScreenPoint(target->GetTransform()->Position());
    // One unit of the interface camera is one pixel of the 200-pixel screen; the offset adds 4 across.
    const Vector3 place = follower->GetTransform()->Position();
    EXPECT_NEAR(place.x + 100, seen.x + 4, 1e-2);
    EXPECT_NEAR(place.y + 100, seen.y, 1e-2);
    EXPECT_EQ(place.z, 0);

    FollowBehaviour::Remove(follower);
    Step();
    EXPECT_FALSE(follower->GetComponent<FollowBehaviour>());

    // Added without a target: the error once, and it is gone.
    const auto lost = MakeObject(R"({"FollowBehaviour": {}})");
    Step(3);
    EXPECT_EQ(TakeLogs("FollowBehaviour :: UpdateFollow :((_followTrsf == null)"), 1);
    EXPECT_FALSE(lost->GetComponent<FollowBehaviour>());
}

TEST_F(UIProjection, AnAttachedObjectGlidesToItsAnchor) {
    const auto anchor = MakeObject(R"({"Transform": {"localEulerAngles": [0, 90, 0]},
        "AnimTarget": {}})");
    const auto attach = anchor->GetComponent<AnimTarget>();
    const auto target = MakeObject(R"({"Transform": {"localPosition": [100, 0, 0]}})");
    attach->SetTarget(target);
    EXPECT_EQ(target->GetTransform()->Parent(), anchor->GetTransform());
    // Without rotation animation it takes the anchor's rotation at once.
    EXPECT_THAT(target->GetTransform()->Forward(), IsNear(anchor->GetTransform()->Forward()));
    // Speed 5 at 50 ms frames: a quarter of the way each frame.
    Step(1, 0.05);
    EXPECT_THAT(target->GetTransform()->Position(), IsNear(Vector3(75, 0, 0)));
    Step(1, 0.05);
    EXPECT_THAT(target->GetTransform()->Position(), IsNear(Vector3(56.25f, 0, 0)));
    attach->MoveTargetAtOnce();
    EXPECT_THAT(target->GetTransform()->Position(), IsNear(Vector3(0)));
    attach->SetTarget(nullptr);
    EXPECT_EQ(attach->target, target);

    // With an offset the anchor is a point of its own space.
    attach->Offset = {0, 0, 10};
    Step(200, 0.05);
    EXPECT_THAT(target->GetTransform()->Position(), IsNear(anchor->GetTransform()->TransformPoint({0, 0, 10})));

    // Turning instead of moving: at the anchor at once, a quarter of the turn each frame.
    const auto turning = MakeObject(R"({"Transform": {"localPosition": [5, 0, 0], "localEulerAngles": [0, 90, 0]},
        "AnimTarget": {"enablePositionAnim": false, "enableRotationAnim": true}})");
    const auto turned = MakeObject(R"({})");
    turning->GetComponent<AnimTarget>()->SetTarget(turned);
    EXPECT_THAT(turned->GetTransform()->Position(), IsNear(Vector3(5, 0, 0)));
    Step(1, 0.05);
    EXPECT_NEAR(turned->GetTransform()->EulerAngles().y, 22.5f, 1e-3);
}

TEST_F(UIProjection, ABillboardTurnsAsItsCameraDoes) {
    const auto camera = MakeObject(R"({"tag": "MainCamera", "Camera": {},
        "Transform": {"localEulerAngles": [45, 0, 0]}})");
    const auto board = MakeObject(R"({"FollowCameraDir": {}})");
    Step();
    EXPECT_THAT(board->GetTransform()->Forward(), IsNear(camera->GetTransform()->Forward()));
}

TEST_F(UIProjection, RectanglesAreMeasuredOnTheScreenAndFilled) {
    const auto box = AddBox(canvas, "red", {50, 30, 100, 40});
    Step();
    const Rect viewport = UIRectUtils::RectTransformToViewportSpace(box->GetRectTransform());
    EXPECT_THAT(Vector4(viewport.x, viewport.y, viewport.width, viewport.height),
                IsNear(Vector4(0.25f, 0.15f, 0.5f, 0.2f)));
    UIRectUtils::FillRectTransform(box->GetRectTransform());
    Step();
    EXPECT_EQ(box->GetRectTransform()->GetRect().Size(), Vector2(200, 200));
}

}  // namespace
}  // namespace qz::test
