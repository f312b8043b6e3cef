/*
 * Tests how a node mirrors a game object, orders its children, runs actions and timers, and ends.
 * The fixture binds a node to an object with known values; the tests then change one side and look
 * at the other. Stepping frames drives the actions and scheduled calls, which also keep an
 * otherwise unowned node alive. The last two tests need no scene and check the camera's matrix and
 * the blend mapping.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "frame/action/node/CCCamera.h"
#include "frame/action/node/CCNodeRGBA.h"
#include "frame/action/node/CCOGLES.h"
#include "frame/action/node/GObjectUtils.h"
#include "frame/action/node/TestAlpha.h"
#include "tests/frame/action/ProbeAction.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/MathMatchers.h"

namespace qz::test {
namespace {

using namespace engine;

class Node : public FrameworkTest {
protected:
    // Nearly every component has its own value, so a swapped axis shows. Binding comes last
    // because the node copies the transform at that moment.
    Node() {
        transform->SetLocalPosition({1, 2, 3});
        transform->SetLocalScale({4, 5, 6});
        transform->SetLocalEulerAngles({0, 0, 30});
        node->CombineGameObject(object);
    }

    Ref<CanvasRenderer> AddChildRenderer(bool active) {
        const auto child = GameObject::Create("Child", transform);
        child->SetActive(active);
        return child->AddComponent<CanvasRenderer>();
    }

    Ref<GameObject> object = GameObject::Create();
    Ref<Transform> transform = object->GetTransform();
    std::shared_ptr<CCNodeRGBA> node = New<CCNodeRGBA>();
};

TEST_F(Node, ReadsItsObjectOnlyWhenBoundAndKeepsTwoCopies) {
    EXPECT_NEAR(node->RotationZ(), 30, 1e-3);
    // Changes the object behind the node's back: the node goes on reporting the 1, 2 that it
    // copied.
    transform->SetLocalPosition({7, 8, 9});
    EXPECT_EQ(node->Position(), CCPoint(1, 2));

    node->SetPositionX(10);
    node->SetScale(2);
    // X is the new value, Y comes from the node's own copy and Z is left as the transform has it,
    // hence 10, 2, 9.
    EXPECT_EQ(transform->LocalPosition(), Vector3(10, 2, 9));
    EXPECT_EQ(transform->LocalScale(), Vector3(2, 2, 6));
    // The 3D setters work on a copy of their own, which the 2D setters above did not touch.
    EXPECT_EQ(node->Position3D(), Vector3(1, 2, 3));

    node->SetScaleZ3D(7);
    node->SetPosition3D({-1, -2, -3});
    node->SetRotation(20);
    // Setting Z alone writes the whole 3D copy, so the 2, 2 from SetScale gives way to the
    // original 4, 5.
    EXPECT_EQ(transform->LocalScale(), Vector3(4, 5, 7));
    EXPECT_EQ(transform->LocalPosition(), Vector3(-1, -2, -3));
    EXPECT_THAT(transform->LocalEulerAngles(), IsNear(Vector3(20)));
}

TEST_F(Node, FollowsAReplacedTransformAndOutlivesItsObject) {
    // A RectTransform takes the place of the object's transform, so a node that held on to the old
    // one would move nothing.
    const auto rectangle = object->AddComponent<RectTransform>();
    node->SetPosition(5, 6);
    EXPECT_EQ(rectangle->LocalPosition(), Vector3(5, 6, 3));

    // With the object gone the setters must still work and keep the node's own values up to date.
    DestroyImmediate(object);
    node->SetPosition(8, 9);
    node->SetOpacity(3);
    node->SetColor({1, 2, 3});
    node->SetVisible(false);
    node->SetSkewX(12);
    EXPECT_EQ(node->Position(), CCPoint(8, 9));
    EXPECT_FALSE(node->transform());

    // Binding to null resets position, scale and visibility, but the skew of 12 stays.
    node->CombineGameObject(nullptr);
    EXPECT_EQ(node->Position(), CCPoint(0, 0));
    EXPECT_EQ(node->ScaleZ3D(), 1);
    EXPECT_TRUE(node->Visible());
    EXPECT_EQ(node->SkewX(), 12);
}

TEST_F(Node, TintsActiveRenderersAndFadesThroughAGroup) {
    const auto shown = AddChildRenderer(true), hidden = AddChildRenderer(false);
    shown->SetAlpha(0.5f);
    node->SetColor({255, 51, 0});
    node->SetOpacity(128);
    // 51 / 255 is 0.2. Alpha remains 1 here because the opacity goes to the group, not into the
    // colour of each renderer.
    EXPECT_EQ(shown->GetColor(), Color(1, 0.2f, 0, 1));
    EXPECT_EQ(hidden->GetColor(), Color::White());
    EXPECT_EQ(object->GetComponent<CanvasGroup>()->Alpha(), 128 / 255.f);

    object->AddComponent<TestAlpha>();
    Step(2);
    // Two frames multiply 1 by 0.99 twice; neither the earlier 0.5 nor the group's alpha takes
    // part.
    EXPECT_FLOAT_EQ(shown->Alpha(), 0.99f * 0.99f);
    EXPECT_EQ(hidden->Alpha(), 1);
}

TEST_F(Node, OrdersAndTagsChildren) {
    const auto first = New<CCNode>(), second = New<CCNode>();
    node->ReorderChild(first, 1);
    node->ReorderChild(second, 1);
    // Both have order 1, so the one reordered first comes first.
    EXPECT_EQ(node->Compare(first, second), -1);
    EXPECT_EQ(node->Compare(first, first), 0);
    second->SetZOrder(0);
    EXPECT_EQ(node->Compare(first, second), 1);

    // The arguments are the old and the new tag, with -1 for none. Two children may share a tag:
    // the first holder is found until it gives the tag up.
    node->ChangedChildTag(first, -1, 4);
    node->ChangedChildTag(second, -1, 4);
    EXPECT_EQ(node->GetChildByTag(4), first);
    node->ChangedChildTag(first, 4, -1);
    EXPECT_EQ(node->GetChildByTag(4), second);
    EXPECT_EQ(node->GetChildByTag(-1), nullptr);
}

TEST_F(Node, PausesOnlyTheWorkThatItHas) {
    int runs = 0;
    const auto action = New<ProbeAction>(10);
    node->RunAction(action);
    // Only the action exists at this point, so only it is paused; the timer added next still
    // fires.
    node->PauseSchedulerAndActions();
    node->ScheduleOnce([&](float) { ++runs; }, 0.03f);
    Step(4);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(action->updates.empty());
    node->ResumeSchedulerAndActions();
    Step();
    // One update, not five: the paused frames are not made up for.
    EXPECT_EQ(action->updates.size(), 1u);
}

TEST_F(Node, LivesExactlyAsLongAsItHasWork) {
    node->RunAction(New<ProbeAction>(10));
    node->Schedule([](float) {}, 1);
    node->ScheduleUpdate();
    // Takes the fixture's pointer away, so that only the action and the schedules can own the node
    // after this statement.
    const Ref<CCNode> weak = std::exchange(node, nullptr);
    Step();
    ASSERT_TRUE(weak);
    weak->Dispose();
    EXPECT_FALSE(weak);
}

TEST_F(Node, SharedNodesEndWithTheirObjectOrWhenCleared) {
    const auto shared = GObjectUtils::getNode(object), other = GObjectUtils::getNode(GameObject::Create());
    EXPECT_EQ(GObjectUtils::getNode(object), shared);
    // The cast gives all three entries one type, which the braced list requires.
    for (const auto& each : {shared, other, Cast<CCNode>(node)}) each->RunAction(New<ProbeAction>(10));

    DestroyImmediate(object);
    EXPECT_EQ(GObjectUtils::getNodeNoCreate(object), nullptr);
    EXPECT_EQ(shared->NumberOfRunningActions(), 0);
    EXPECT_THROW(GObjectUtils::getNode(object), NullReferenceException);

    // Reaches `other`, whose object nobody destroyed. The fixture's node was made directly and is
    // not shared, so it keeps its action until it is named below.
    GObjectUtils::cleanupAllNodes();
    EXPECT_EQ(other->NumberOfRunningActions(), 0);
    EXPECT_TRUE(other->gameObject().IsNone());

    // An argument that is not a node is ignored.
    system->onCCNodeClear("no node");
    EXPECT_EQ(node->NumberOfRunningActions(), 1);
    system->onCCNodeClear(node);
    EXPECT_EQ(node->NumberOfRunningActions(), 0);
}

TEST(NodeCamera, RebuildsItsMatrixOnlyWhenAskedAndDirty) {
    const auto camera = New<CCCamera>();
    camera->SetEyeXyz(0, 0, 5);
    camera->SetCenterXyz(1, 2.5f, 0);
    // The setters only mark the camera as dirty; the matrix waits for Locate.
    EXPECT_EQ(camera->LookupMatrix(), Matrix::Identity);
    camera->Locate();
    EXPECT_EQ(camera->LookupMatrix(), Matrix::CreateLookAt({0, 0, 5}, {1, 2.5f, 0}, {0, 1, 0}));
    EXPECT_FALSE(camera->Dirty());
    EXPECT_EQ(camera->ToString(), "<CCCamera | center = (1,2.5,0)>");
}

TEST(BlendConstants, MapToBlendFactors) {
    // The pairs hold the input and the expected factor. 0 and 1 change places, and 512 gives 0
    // just as 1 does, so the mapping cannot be reversed.
    for (const auto& [gl, blend] :
         {std::pair{0, 1}, {1, 0}, {768, 2}, {771, 5}, {772, 8}, {775, 7}, {776, 12}, {512, 0}}) {
        EXPECT_EQ(static_cast<int>(CCOGLES::GetBlend(gl)), blend) << gl;
    }
}

}  // namespace
}  // namespace qz::test
