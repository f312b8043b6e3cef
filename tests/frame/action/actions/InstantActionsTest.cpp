/*
 * Steps a recording probe by hand to pin how an interval action counts time and copies itself,
 * then runs instant actions on a sprite through the fixture. The node-changing ones must act
 * inside RunAction, before a Step, while the callback ones must wait for the next Step.
 */
#include "frame/action/actions/InstantActions.h"

#include "frame/action/actions/CallActions.h"
#include "frame/action/node/CCNodeRGBA.h"
#include "tests/frame/action/ProbeAction.h"
#include "tests/support/FrameworkTest.h"

namespace qz::test {
namespace {

using testing::ElementsAre;

// The first step's time is thrown away and shown as 0, so four steps of 0.4 give 0, 0.4, 0.8 and
// then 1.2 cut to 1. Progress below 0 is cut to 0, and a zero duration still takes two steps.
TEST(IntervalAction, DropsItsFirstStepAndClampsItsProgress) {
    const auto progress = [](float duration, std::vector<float> steps) {
        const auto action = New<ProbeAction>(duration);
        for (const float dt : steps) {
            // Checked before each step, so the action must become done on its last step and not
            // earlier.
            EXPECT_FALSE(action->IsDone());
            action->Step(dt);
        }
        EXPECT_TRUE(action->IsDone());
        return action->updates;
    };
    EXPECT_THAT(progress(1, {0.4f, 0.4f, 0.4f, 0.4f}), ElementsAre(0, 0.4f, 0.8f, 1));
    EXPECT_THAT(progress(0, {0.1f, 0.1f}), ElementsAre(0, 1));
    EXPECT_THAT(progress(1, {0, -1, 3}), ElementsAre(0, 0, 1));
}

TEST(ActionCopy, KeepsClassAndSettingsButHasNotBegun) {
    const auto action = New<ProbeAction>(2);
    action->Tag = 7;
    action->Step(0);
    action->Step(1);

    // The zone starts with a duration of 5, so reading 2 from it later proves that Copy overwrote
    // its settings.
    const auto zone = New<ProbeAction>(5);
    EXPECT_EQ(action->Copy(zone), zone);
    // Copying an OwnedAction must yield an action of its own, not a second handle to the source.
    const OwnedAction<ProbeAction> owned = action, ownedCopy = owned;
    for (const auto& copy : {CopyOf(action), zone, ownedCopy.Get()}) {
        EXPECT_NE(copy, action);
        EXPECT_EQ(copy->Tag, 7);
        EXPECT_EQ(copy->Duration(), 2);
        EXPECT_EQ(copy->Elapsed(), 0);
    }
    EXPECT_THROW(action->Copy(New<CCHide>()), InvalidCastException);
    EXPECT_THROW(action->Reverse(), NotImplementedException);
}

class InstantActions : public FrameworkTest {
protected:
    std::shared_ptr<CCSprite> node = New<CCSprite>();
};

TEST_F(InstantActions, ChangeTheNodeInsideTheCallAndReverse) {
    const auto object = engine::GameObject::Create();
    node->CombineGameObject(object);
    const std::shared_ptr<CCActionInstant> hiders[] = {New<CCHide>(), New<CCToggleVisibility>()};
    for (const auto& hide : hiders) {
        node->RunAction(hide);
        EXPECT_FALSE(object->ActiveSelf());
        // Without a Step in between, the reverse must make the object active again, which also
        // readies it for the next hider.
        node->RunAction(hide->Reverse());
        EXPECT_TRUE(object->ActiveSelf());
    }
    node->RunAction(New<CCPlace>(CCPoint(10, 20))->Copy());
    node->RunAction(New<CCFlipX>(true)->Copy());
    // Reversing a flip to false gives a flip to true, which is why FlipY is expected to be set.
    node->RunAction(New<CCFlipY>(false)->Reverse());
    node->RunAction(New<CCRemoveSelf>());
    EXPECT_EQ(node->Position(), CCPoint(10, 20));
    EXPECT_TRUE(node->FlipX && node->FlipY);
    Step();
    EXPECT_EQ(node->NumberOfRunningActions(), 0);

    const auto plain = New<CCNode>();
    // A flip needs a sprite, and the refused action must not stay behind in the node's running
    // count.
    EXPECT_THROW(plain->RunAction(New<CCFlipX>(true)), NotSupportedException);
    EXPECT_EQ(plain->NumberOfRunningActions(), 0);
}

TEST_F(InstantActions, CallBackOnceInTheNextPass) {
    std::vector<Value> calls;
    // The throwing callback runs first: its error is logged once and the callbacks queued after it
    // still run.
    node->RunAction(New<CCCallFunc>([] { throw Exception("broken"); }));
    node->RunAction(New<CCCallFunc>());
    node->RunAction(New<CCCallFuncN>([&](const Ref<CCNode>& target) { calls.push_back(target); })->Copy());
    node->RunAction(New<CCCallFuncND>([&](const Ref<CCNode>&, Value data) { calls.push_back(data); }, 5)->Reverse());
    node->RunAction(New<CCCallFuncO>([&](Value object) { calls.push_back(object); }, "six")->Copy());
    EXPECT_TRUE(calls.empty());
    Step(2);
    EXPECT_THAT(calls, ElementsAre(Value(node), Value(5), Value("six")));
    EXPECT_EQ(TakeLogs("CCCallFunc Error:broken"), 1);
}

}  // namespace
}  // namespace qz::test
