/*
 * Tests the action manager's update pass while actions end, throw, pause or change the list during
 * their own step. Each action writes a letter when it steps, so the string for one pass shows who
 * ran and in what order. The manager is updated by hand and owns the nodes whose actions it runs.
 */
#include "engine/platform/Application.h"
#include "frame/action/scheduler/CCActionManager.h"
#include "tests/frame/action/ProbeAction.h"
#include "tests/support/EngineTest.h"

namespace qz::test {
namespace {

class ActionManager : public EngineTest {
protected:
    /// Runs a long action that writes its letter at each step and then does `also`.
    std::shared_ptr<ProbeAction> Run(const Ref<CCNode>& target, char letter, Action also = nullptr) {
        // The letter is written before `also` runs, so even a step that throws leaves its mark.
        auto action = New<ProbeAction>(100, [this, letter, also] {
            trace += letter;
            if (also) also();
        });
        manager->AddAction(action, target, false);
        return action;
    }

    std::string Pass() {
        trace.clear();
        manager->Update(1);
        return trace;
    }

    std::shared_ptr<CCActionManager> manager = New<CCActionManager>();
    std::shared_ptr<CCNode> node = New<CCNode>(), other = New<CCNode>();
    std::string trace;
};

TEST_F(ActionManager, StopsADoneActionOnceAndARemovedOneNever) {
    // Finishes in the first pass; the other two check that it is not stopped again.
    const auto done = New<ProbeAction>(1);
    manager->AddAction(done, node, false);
    const auto removed = Run(node, 'a');
    manager->RemoveAction(removed);
    for (int i = 0; i < 3; ++i) Pass();
    EXPECT_EQ(done->stops, 1);
    EXPECT_EQ(removed->stops, 0);
    EXPECT_TRUE(done->Target().IsNone());
    EXPECT_EQ(done->OriginalTarget(), node.get());
    EXPECT_EQ(manager->NumberOfRunningActionsInTarget(node), 0);
}

TEST_F(ActionManager, NeitherSkipsNorRepeatsWhenAStepChangesTheList) {
    // Declared ahead because the step of `b` captures them by reference, and `d` is assigned only
    // later.
    std::shared_ptr<ProbeAction> a = Run(node, 'a'), b, d;
    b = Run(node, 'b', [&] {
        for (const auto& action : {a, b, d}) manager->RemoveAction(action);
        Run(node, 'e');
        Run(other, 'f');
    });
    Run(node, 'c');
    d = Run(node, 'd');
    // Removing a and b must not make the pass skip c, and d goes before its turn. The new e joins
    // a node being stepped and still runs; f belongs to a node new to the manager and waits for
    // the next pass.
    EXPECT_EQ(Pass(), "abce");
    EXPECT_EQ(Pass(), "cef");
}

TEST_F(ActionManager, AStepMayClearItsOwnNodeAndRestartALaterOne) {
    const Ref<CCNode> weak = node;
    // Hands the node over, so that its actions are all that keeps it alive. It must survive its
    // own step even after they are removed.
    Run(std::exchange(node, nullptr), 'a', [&] {
        manager->RemoveAllActions();
        Run(other, 'd');
        EXPECT_TRUE(weak);
    });
    Run(weak, 'b');
    Run(other, 'c');
    // `other` was already listed after this node, so its new action d runs in the same pass, while
    // b and c are gone.
    EXPECT_EQ(Pass(), "ad");
    EXPECT_FALSE(weak);
    EXPECT_EQ(Pass(), "d");
}

TEST_F(ActionManager, AnActionThatThrowsEndsOnePassAndIsGone) {
    const Ref<CCNode> weak = node;
    Run(std::exchange(node, nullptr), 'a', [] { throw Exception("broken"); });
    Run(other, 'b');
    EXPECT_THROW(Pass(), Exception);
    EXPECT_EQ(trace, "a");
    EXPECT_FALSE(weak);
    // The exception cut the first pass short before b; the next one goes on without the broken
    // action.
    EXPECT_EQ(Pass(), "b");
}

TEST_F(ActionManager, PausesByNode) {
    Run(node, 'a');
    Run(other, 'b');
    manager->PauseTarget(node);
    // An action added to a paused node waits with the rest.
    Run(node, 'c');
    EXPECT_EQ(Pass(), "b");
    // Returns only the nodes that this call paused. `node` was paused before, so resuming the list
    // leaves it still.
    const auto paused = manager->PauseAllRunningActions();
    EXPECT_EQ(Pass(), "");
    manager->ResumeTargets(paused);
    EXPECT_EQ(Pass(), "b");

    // Removing a node's actions also forgets its pause, so d runs at once.
    manager->RemoveAllActionsFromTarget(node);
    Run(node, 'd');
    EXPECT_EQ(Pass(), "db");
}

TEST_F(ActionManager, FindsTheOldestActionOfATagAndTracesAMiss) {
    engine::Application::Get().isDebugBuild = true;
    const auto first = Run(node, 'a'), second = Run(node, 'b');
    first->Tag = second->Tag = 3;
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager->GetActionByTag(3, node), first);
    // Removes only the first of the two actions with tag 3, which is why b still runs at the end.
    manager->RemoveActionByTag(3, node);
    manager->RemoveActionByTag(4, node);
    // This node has no actions, so the message speaks of a missing target instead of a missing
    // tag.
    EXPECT_EQ(manager->GetActionByTag(3, other), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "marlet : removeActionByTag: Tag 4 not found\nmarlet : getActionByTag: Target not found\n");
    EXPECT_EQ(Pass(), "b");
}

}  // namespace
}  // namespace qz::test
