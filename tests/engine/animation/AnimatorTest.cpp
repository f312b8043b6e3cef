/*
 * Tests the layered state machine of an Animator: entering default states, following a clip to the
 * next state, switching by name, and copying. Recorder behaviours and the Listener script write
 * into one shared list, so a test can compare the order of state changes, clip events and IK calls
 * in a single sequence. The fixture's object has already entered its default states when a test
 * body begins. Tests therefore clear the list before the step they want to observe.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Resources.h"
#include "runtime/io/Digest.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestContent.h"

namespace qz::test {
namespace {

using namespace engine;
using ::testing::ElementsAre;

// Shared by the Recorders and the Listener, so notes from different objects and layers interleave
// in the order they were made. The notes from building the fixture stay in it until a test clears
// them.
std::vector<std::string> heard;

/// A state behaviour that notes what it is told, with its own tag.
class Recorder : public StateMachineBehaviour {
    QZ_TYPE(Recorder, StateMachineBehaviour, "Test.Animator.Recorder")

public:
    static void Describe(TypeBuilder<Recorder>& type) { type.Field("tag", &Recorder::tag); }

    void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& info, int layer) override {
        heard.push_back(Format("{0} enter {1} {2} {3}", tag, info.shortNameHash, info.fullPathHash, layer));
        // The reaction is taken out before it is called, so it runs once even if it switches
        // states and leads to another enter on this same behaviour.
        if (reaction) std::exchange(reaction, nullptr)();
    }
    void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& info, int layer) override {
        heard.push_back(Format("{0} exit {1} {2} {3}", tag, info.shortNameHash, info.fullPathHash, layer));
    }

    std::string tag;
    Action reaction;
};

/// Hears the clip's events and the animator's own notifications.
class Listener : public Script {
    QZ_TYPE(Listener, Script, "Test.Animator.Listener")

public:
    static void Describe(TypeBuilder<Listener>& type) { type.Method("Mark", &Listener::Mark); }

    void Mark(const std::string& text) { heard.push_back("event " + text); }
    // Counted rather than noted in the list, because it comes in every frame and would drown the
    // other entries.
    void OnAnimatorMove() override { ++moves; }
    void OnAnimatorIK(int layer) override { heard.push_back(Format("ik {0}", layer)); }

    int moves = 0;
};

// Gives the two hashes as a Recorder writes them: first the bare state name, then the path, such
// as "Base Layer.Wave".
std::string Hashes(const std::string& layer, const std::string& state) {
    return Format("{0} {1}", Animator::StringToHash(state), Animator::StringToHash(layer + "." + state));
}

class Animators : public EngineTest {
protected:
    Animators() {
        TestContent()
            .Add("Resources/Wave.anim.json", R"({"curves": [
                {"type": "Transform", "property": "localScale.x", "keys": [[0, 0], [0.2, 2]]}],
                "events": [{"time": 0.1, "functionName": "Mark", "argument": "half"}]})")
            .Install();
        // Base Layer names Wave as its default although Idle is listed first; Face names none and
        // starts in its only state. The behaviour types are written once with the full name and
        // otherwise with the short one, and both must resolve.
        object = MakeObject(R"({"Listener": {}, "Animator": {"layers": [
            {"name": "Base Layer", "defaultState": "Wave", "states": [
                {"name": "Idle", "behaviours": [{"type": "Recorder", "tag": "idle"}]},
                {"name": "Wave", "motion": "Wave", "speed": 2, "next": "Idle",
                 "behaviours": [{"type": "Test.Animator.Recorder", "tag": "wave"}]}]},
            {"name": "Face", "states": [{"name": "Smile", "behaviours": [{"type": "Recorder", "tag": "smile"}]}]}]}})");
        animator = object->GetComponent<Animator>();
        listener = object->GetComponent<Listener>();
    }

    Ref<GameObject> object;
    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(Animators, EnterEachLayersDefaultThenFollowTheClipToTheNextStateWithItsEvents) {
    // The hash is the CRC-32 of the name, reinterpreted as a signed int, so it can be negative.
    EXPECT_EQ(Animator::StringToHash("Idle"), static_cast<int>(Crc32(AsBytes("Idle"))));
    EXPECT_THAT(heard, ElementsAre("wave enter " + Hashes("Base Layer", "Wave") + " 0",
                                   "smile enter " + Hashes("Face", "Smile") + " 1"));
    heard.clear();
    const AnimatorStateInfo wave = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(wave.IsName("Wave"));
    EXPECT_TRUE(wave.IsName("Base Layer.Wave"));
    EXPECT_EQ(wave.speed, 2);
    // The length is that of the clip itself; the speed of 2 does not halve it.
    EXPECT_FLOAT_EQ(wave.length, 0.2f);

    // Twice the speed: the event at 0.1 s of the clip comes in the third frame, the end in the fifth or sixth.
    Step(2);
    EXPECT_TRUE(heard.empty());
    // 0.08 s of 0.2 on the eased curve.
    EXPECT_NEAR(object->GetTransform()->LocalScale().x, 0.704f, 1e-4);
    // The third frame carries the clip time from 0.08 to 0.12 s and so passes the event at 0.1 s.
    Step();
    EXPECT_THAT(heard, ElementsAre("event half"));
    heard.clear();
    Step(3);
    EXPECT_THAT(heard, ElementsAre("wave exit " + Hashes("Base Layer", "Wave") + " 0",
                                   "idle enter " + Hashes("Base Layer", "Idle") + " 0"));
    EXPECT_EQ(animator->CurrentStateName(0), "Idle");
    // Idle has no motion, so the last value that Wave wrote stays in place.
    EXPECT_EQ(object->GetTransform()->LocalScale().x, 2);
    // One move notification for each of the 2 + 1 + 3 frames, including those after the state
    // change.
    EXPECT_EQ(listener->moves, 6);
}

TEST_F(Animators, PlaySwitchesOneLayerAndDisablingLeavesEveryState) {
    heard.clear();
    EXPECT_FALSE(animator->Play("Absent"));
    // Layer 2 does not exist. Play answers this with false, whereas asking for the state info of
    // that layer throws.
    EXPECT_FALSE(animator->Play("Idle", 2));
    ASSERT_TRUE(animator->Play("Idle"));
    // The two refused calls above left no notes; the Face layer is not touched by the switch
    // either.
    EXPECT_THAT(heard, ElementsAre("wave exit " + Hashes("Base Layer", "Wave") + " 0",
                                   "idle enter " + Hashes("Base Layer", "Idle") + " 0"));
    heard.clear();
    animator->DispatchIK(1);
    EXPECT_THAT(heard, ElementsAre("ik 1"));
    heard.clear();
    animator->SetEnabled(false);
    // Each layer leaves its current state, in layer order, and afterwards has no state name.
    EXPECT_THAT(heard, ElementsAre("idle exit " + Hashes("Base Layer", "Idle") + " 0",
                                   "smile exit " + Hashes("Face", "Smile") + " 1"));
    EXPECT_EQ(animator->CurrentStateName(0), "");
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(2), ArgumentOutOfRangeException);
}

TEST_F(Animators, SwitchesReadFalseUntilSetAndKeepTheirValueAcrossStates) {
    EXPECT_FALSE(animator->GetBool("blink"));
    animator->SetBool("blink", true);
    // Names differ by case, so this sets a second switch and leaves the first one true.
    animator->SetBool("Blink", false);
    EXPECT_TRUE(animator->GetBool("blink"));
    EXPECT_FALSE(animator->GetBool("Blink"));
    ASSERT_TRUE(animator->Play("Idle"));
    EXPECT_TRUE(animator->GetBool("blink"));
    animator->SetBool("blink", false);
    EXPECT_FALSE(animator->GetBool("blink"));
}

TEST_F(Animators, ACopyHasBehavioursOfItsOwnAndAnEnterMaySwitchState) {
    const Ref<GameObject> copy = Instantiate(object);
    const auto own = [](const Ref<GameObject>& of) {
        // The first state of Base Layer is Idle, whose Recorder has the tag "idle".
        return of->GetComponent<Animator>()->layers[0].states[0].behaviours[0];
    };
    ASSERT_NE(own(copy), nullptr);
    EXPECT_NE(own(copy), own(object));
    EXPECT_EQ(std::dynamic_pointer_cast<Recorder>(own(copy))->tag, "idle");

    // Drops the notes made so far, as the behaviours of the copy write into the same list.
    heard.clear();
    auto idle = std::dynamic_pointer_cast<Recorder>(own(object));
    // Switches back to Wave from within the enter call of Idle, so one Play runs inside another.
    idle->reaction = [this] { animator->Play("Wave"); };
    animator->Play("Idle");
    // The inner switch starts after Idle's enter has been noted and ends before the outer Play
    // returns. Idle is thus entered and left in full, and the inner choice stands.
    EXPECT_THAT(heard, ElementsAre("wave exit " + Hashes("Base Layer", "Wave") + " 0",
                                   "idle enter " + Hashes("Base Layer", "Idle") + " 0",
                                   "idle exit " + Hashes("Base Layer", "Idle") + " 0",
                                   "wave enter " + Hashes("Base Layer", "Wave") + " 0"));
    EXPECT_EQ(animator->CurrentStateName(0), "Wave");
}

TEST_F(Animators, ABehaviourOfAnUnknownTypeIsAContentError) {
    EXPECT_ANY_THROW(MakeObject(R"({"Animator": {"layers": [{"states": [{"name": "A",
        "behaviours": [{"type": "Nobody"}]}]}]}})"));
}

}  // namespace
}  // namespace qz::test
