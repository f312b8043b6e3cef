/*
 * Exercises five small display components by building objects from JSON, calling them or letting
 * frames pass, and reading back which objects are active, how they are turned or which callbacks
 * ran. UICountDown and UIList are checked through the active flags of their children, since both
 * show one child at a time. The spinner and AutoHide depend on time, so their tests advance frames
 * and look just before and just after the expected moment. Several calls go through SendMessage as
 * well, because these members must also be reachable by name.
 */
#include "engine/ui/graphics/Image.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestContent.h"
#include "widgets/misc/DisplayWidgets.h"

namespace qz::test {
namespace {

using namespace engine;
using DisplayWidgets = EngineTest;

// The three stages start at 0, 0.5 and 0.8, and the last start not above the progress picks the
// stage. The material receives what is left, 1 minus the progress, as _CurrentTime.
TEST_F(DisplayWidgets, ACountDownShowsTheStageOfItsProgressWithItsOwnMaterial) {
    const auto object = MakeObject(R"({"RectTransform": {}, "UICountDown": {"progressToGraphics": [
            {"timeStart": 0, "graphic": "A"}, {"timeStart": 0.5, "graphic": "B"}, {"timeStart": 0.8, "graphic": "C"}]},
        "children": {"A": {"RectTransform": {}, "Image": {}}, "B": {"RectTransform": {}, "Image": {}},
                     "C": {"RectTransform": {}, "Image": {}}}})");
    const auto countDown = object->GetComponent<UICountDown>();
    // Has to be an ASSERT: the loop below indexes this vector, so a wrong size must end the test
    // here.
    ASSERT_EQ(countDown->graphicsMaterials.size(), 3u);
    std::vector<Ref<GameObject>> stages;
    for (int i = 0; i < 3; ++i) {
        const auto& graphic = countDown->progressToGraphics[i].graphic;
        ASSERT_TRUE(graphic);
        // Compared by identity: each graphic must hold its own material, because _CurrentTime
        // written to a shared one would show up on every graphic that uses it.
        EXPECT_EQ(graphic->GetMaterial(), countDown->graphicsMaterials[i]);
        EXPECT_NE(graphic->GetMaterial(), Graphic::DefaultMaterial());
        stages.push_back(graphic->GetGameObject());
    }
    const auto shown = [&] {
        std::vector<bool> active;
        for (const auto& stage : stages) active.push_back(stage->ActiveSelf());
        return active;
    };
    // 0.6 lies between 0.5 and 0.8, so stage B is shown, and 1 - 0.6 leaves 0.4.
    countDown->Init(0.6f);
    EXPECT_EQ(countDown->currentIndex, 1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_FLOAT_EQ(countDown->currentMaterial->GetFloat("_CurrentTime"), 0.4f);

    // Adds to the 0.6 already there, giving 1. That is past 0.8, so C takes over with nothing
    // left.
    countDown->AddProgress(0.4f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(countDown->currentMaterial, countDown->graphicsMaterials[2]);
    EXPECT_FLOAT_EQ(countDown->currentMaterial->GetFloat("_CurrentTime"), 0);

    // Progress below the range is held at 0, which brings back stage A with the full time of 1.
    countDown->SetProgress(-3);
    EXPECT_EQ(countDown->currentProgress, 0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(countDown->graphicsMaterials[0]->GetFloat("_CurrentTime"), 1);

    // The handles are copied first because the component that holds the vector is destroyed on the
    // next line. The materials have to go with it.
    const auto copies = countDown->graphicsMaterials;
    DestroyImmediate(object);
    for (const auto& copy : copies) EXPECT_TRUE(copy->IsDestroyed());
}

TEST_F(DisplayWidgets, AListShowsOneChildForAnIndexOrAValue) {
    const auto object = MakeObject(R"({"UIList": {}, "children": {"A": {}, "B": {}, "C": {}, "D": {}}})");
    const auto list = object->GetComponent<UIList>();
    // One digit for each child in order, so "0010" means that only C is active.
    const auto shown = [&] {
        std::string active;
        for (const auto& child : object->GetTransform()->Children())
            active += child->GetGameObject()->ActiveSelf() ? '1' : '0';
        return active;
    };
    EXPECT_EQ(list->CurIndex(), 0);
    EXPECT_EQ(shown(), "1000");
    // With zeroFirst the value goes to SetValueZero, otherwise to SetValue.
    struct Case {
        bool zeroFirst;
        float value;
        const char* shown;
    };
    // SetValue spreads 0 to 1 over all four children and holds larger values at the last, so 7
    // shows D. SetValueZero keeps the first child for exactly 0: 0.01 already shows B, and so does
    // -1, which is not 0 either. The order matters, since the last case leaves index 1 for the
    // checks after the loop.
    const Case cases[] = {{false, 0.99f, "0001"}, {false, 0.5f, "0010"}, {false, 0, "1000"},
                          {false, 7, "0001"},     {true, 0, "1000"},     {true, 0.01f, "0100"},
                          {true, 1, "0001"},      {true, 0.5f, "0010"},  {true, -1, "0100"}};
    for (const Case& test : cases) {
        if (test.zeroFirst)
            list->SetValueZero(test.value);
        else
            list->SetValue(test.value);
        EXPECT_EQ(shown(), test.shown) << (test.zeroFirst ? "ValueZero " : "Value ") << test.value;
    }

    // An index without a child fails and changes nothing, then and afterwards.
    EXPECT_THROW(list->SetData(4), ArgumentOutOfRangeException);
    EXPECT_THROW(list->SetData(-1), ArgumentOutOfRangeException);
    // Still the index that SetValueZero(-1) chose, so both failed calls left the index and the
    // children alone.
    EXPECT_EQ(list->CurIndex(), 1);
    EXPECT_EQ(shown(), "0100");
    list->SetData(3);
    EXPECT_EQ(shown(), "0001");
    EXPECT_TRUE(object->SendMessage("SetData", 2));
    EXPECT_EQ(shown(), "0010");
    // Authored events and loaded code write the values by name.
    EXPECT_TRUE(object->SendMessage("Value", 0.99f));
    EXPECT_EQ(shown(), "0001");
    EXPECT_TRUE(object->SendMessage("ValueZero", 0.f));
    EXPECT_EQ(shown(), "1000");
}

// With a single child there is nothing to choose between: the child stays hidden for every setter
// used here and the index reads -1. A list without children gives the same index and must accept
// values without failing.
TEST_F(DisplayWidgets, AListOfOneChildNeverShowsIt) {
    const auto object = MakeObject(R"({"UIList": {}, "children": {"Only": {}}})");
    const auto list = object->GetComponent<UIList>();
    list->SetData(0);
    list->SetValue(1);
    list->SetValueZero(0);
    EXPECT_FALSE(object->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(list->CurIndex(), -1);

    const auto empty = MakeObject(R"({"UIList": {}})")->GetComponent<UIList>();
    empty->SetValue(0.5f);
    empty->SetValueZero(0.5f);
    EXPECT_EQ(empty->CurIndex(), -1);
}

// The first turn comes on the first frame and the next one 0.1 s later. At 0.02 s a frame that is
// five frames, so after frame 5 the angle is still 7 and after frame 7 it is 14.
TEST_F(DisplayWidgets, ASpinnerTurnsInStepsAboutItsBackwardAxis) {
    const auto object = MakeObject(R"({"RotatingAnimation": {"RotateInterval": 0.1}})");
    EXPECT_EQ(object->GetComponent<RotatingAnimation>()->RotateAngle, 7);
    // Compares where the right axis ends up rather than the quaternions, as a quaternion and its
    // negative stand for the same rotation.
    const auto turned = [&](float degrees) { return IsNear(AngleAxis(degrees, -kForward) * kRight); };
    Step();
    EXPECT_THAT(object->GetTransform()->LocalRotation() * kRight, turned(7));
    Step(4);
    EXPECT_THAT(object->GetTransform()->LocalRotation() * kRight, turned(7));
    Step(2);
    EXPECT_THAT(object->GetTransform()->LocalRotation() * kRight, turned(14));
}

TEST_F(DisplayWidgets, AutoHideWaitsItsFullDelayAgainAfterBeingDisabled) {
    const auto object = MakeObject(R"({"AutoHide": {"Delay": 1}})");
    const auto hide = object->GetComponent<AutoHide>();
    StepFor(0.5);
    hide->SetEnabled(false);
    StepFor(1);
    EXPECT_TRUE(object->ActiveSelf());
    hide->SetEnabled(true);
    StepFor(0.9);
    EXPECT_TRUE(object->ActiveSelf());
    StepFor(0.2);
    EXPECT_FALSE(object->ActiveSelf());
}

// The integer is ignored: 5 and -1 each add one call. With OnEvent cleared, the callback does
// nothing and the count stays at 2.
TEST_F(DisplayWidgets, AnAnimationEventCallsBackWhateverItsArgument) {
    const auto object = MakeObject(R"({"AnimationEvent": {}})");
    int calls = 0;
    object->GetComponent<AnimationEvent>()->OnEvent = [&] { ++calls; };
    EXPECT_TRUE(object->SendMessage("OnEventCallback", 5));
    object->GetComponent<AnimationEvent>()->OnEventCallback(-1);
    EXPECT_EQ(calls, 2);
    object->GetComponent<AnimationEvent>()->OnEvent = nullptr;
    object->GetComponent<AnimationEvent>()->OnEventCallback(0);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace qz::test
