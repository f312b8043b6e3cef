/*
 * Loads the transition's templates and checks that they outlast a stage switch and cover the
 * screen, then checks which steps a listener hears. The steps come from real switches made by the
 * runner, and Hide() raises one directly.
 */
#include "frame/ui/stage/Transition.h"

#include "tests/support/Screenshot.h"
#include "tests/support/UiTest.h"

namespace qz::test {
namespace {

using enum STAGE_STEP;
using testing::ElementsAre;

using TransitionTest = UiTest;

TEST_F(TransitionTest, LoadsItsTemplatesAndKeepsThemThroughASwitch) {
    const auto transition = New<Transition>();
    system->StartCoroutine(transition->Initialize());
    EXPECT_FALSE(transition->Loaded());
    ASSERT_TRUE(StepUntil([&] { return transition->Loaded(); }));

    Enter<EmptyStage>();
    // The templates are fetched after a switch and without waiting, so they must still be in
    // memory.
    for (const std::string name : {"transition_panel", "match_transition_panel", "match_transition_vs"}) {
        const auto screen = ResourceUtil::GetAsset<engine::GameObject>("prefab/ui/transition/" + name, name);
        ASSERT_TRUE(screen) << name;
        stage->PanelMgr.ShowScreenPanel(PanelDescriptor(screen, nullptr));
        Step();
        const auto picture = Screenshot();
        // A black pixel anywhere on the 720 by 1280 screen counts as a place the panel does not
        // cover.
        EXPECT_EQ(CountPixels(*picture, {0, 0, 720, 1280}, IsColor("black")), 0) << name << " leaves a gap";
    }
}

TEST_F(TransitionTest, TellsItsListenersOfStepsOnlyWhileEnabled) {
    const auto transition = New<Transition>();
    runner->Transition = transition;
    std::vector<STAGE_STEP> steps;
    const TransitionHandler key = transition->AddEventRaise([&](STAGE_STEP step) { steps.push_back(step); });

    Enter<EmptyStage>();
    EXPECT_THAT(steps, ElementsAre());

    transition->SetEnable(true);
    Enter<EmptyStage>();
    transition->Hide();
    transition->RemoveEventRaise(key);
    transition->Hide();
    // The switch made while disabled adds nothing, and neither does the second Hide(), as the
    // listener is gone by then. Hiding is announced but does not become the current step, which
    // stays at the end of the switch.
    EXPECT_THAT(steps, ElementsAre(STAGE_STEP_INIT, STAGE_STEP_LOAD_CONTENT, STAGE_STEP_END, STAGE_STEP_HIDE));
    EXPECT_EQ(transition->CurStep, STAGE_STEP_END);
}

}  // namespace
}  // namespace qz::test
