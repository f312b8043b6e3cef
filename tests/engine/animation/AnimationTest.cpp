/*
 * Tests keyframe curves, then clips played by an Animation component on a small object. The
 * fixture installs a clip with two value curves, a curve for a child that does not exist, a switch
 * for the child Glow and two events. Frames are advanced with Step, and the tests read the scale,
 * the colour, the child's active flag and the cues that reached the Audience script. A frame lasts
 * 0.02 s here, so five frames reach the middle of the 0.2 s clip.
 */
#include "engine/animation/Animation.h"

#include "engine/assets/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestContent.h"

namespace qz::test {
namespace {

using namespace engine;

TEST(AnimationCurves, InterpolateAndClampOrLoop) {
    // The keys are given out of order on purpose, since the curve has to sort them by time.
    AnimationCurve hill({{1, 0}, {0, 0}, {0.5f, 1}});
    // A quarter of the way from 0 to 0.5, eased: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(hill.Evaluate(0.125f), 0.15625f);
    EXPECT_EQ(hill.Evaluate(1.5f), 0);
    hill.preWrapMode = hill.postWrapMode = CurveWrapMode::Loop;
    EXPECT_FLOAT_EQ(hill.Evaluate(2.5f), 1);
    // Looping wraps negative times forward, so -0.875 reads the curve at 0.125.
    EXPECT_FLOAT_EQ(hill.Evaluate(-0.875f), 0.15625f);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
}

class Audience : public Script {
    QZ_TYPE(Audience, Script, "Test.Animation.Audience")

public:
    static void Describe(TypeBuilder<Audience>& type) { type.Method("Cue", &Audience::Cue); }

    void Cue(int number) {
        cues += std::to_string(number);
        // Runs last because the callback may destroy the object that owns this script.
        if (then) then();
    }

    std::string cues;
    Action then;
};

class Animations : public EngineTest {
protected:
    Animations() {
        TestContent()
            .Add("Resources/Open.anim.json", R"({"curves": [
                {"type": "Transform", "property": "localScale.x", "keys": [[0, 0], [0.2, 2]]},
                {"type": "Image", "property": "color.a", "keys": [[0, 0], [0.2, 1]]},
                {"path": "Gone", "type": "Image", "property": "fillAmount", "keys": [[0, 0]]},
                {"path": "Glow", "type": "GameObject", "property": "active", "keys": [[0, 0], [0.15, 0], [0.15, 1]]}],
                "events": [{"time": 0.2, "functionName": "Cue", "argument": 2}, {"functionName": "Cue", "argument": 1}]})")
            .Install();
        clip = Resources::Load<AnimationClip>("Open");
        object =
            MakeObject(R"({"Image": {}, "Audience": {}, "Animation": {"clips": ["Open"]}, "children": {"Glow": {}}})");
        animation = object->GetComponent<Animation>();
        audience = object->GetComponent<Audience>();
    }

    float Width() const { return object->GetTransform()->LocalScale().x; }
    bool Glows() const { return object->GetTransform()->Find("Glow")->GetGameObject()->ActiveSelf(); }

    std::shared_ptr<AnimationClip> clip;
    Ref<GameObject> object;
    Ref<Animation> animation;
    Ref<Audience> audience;
};

TEST_F(Animations, PlayAnAuthoredClipOnceAndHoldItsLastValues) {
    EXPECT_FALSE(animation->Play("Close"));
    ASSERT_TRUE(animation->Play("Open"));
    EXPECT_EQ(Width(), 0);
    // At 0.1 s the eased x scale is halfway between 0 and 2, while y and z keep their 1. Glow
    // stays off until its double key at 0.15 s.
    Step(5);
    EXPECT_THAT(object->GetTransform()->LocalScale(), IsNear(Vector3(1)));
    EXPECT_NEAR(object->GetComponent<Image>()->GetColor().a, 0.5, 1e-3);
    EXPECT_FALSE(Glows());
    EXPECT_TRUE(animation->IsPlaying("Open"));
    Step(10);
    EXPECT_EQ(Width(), 2);
    EXPECT_TRUE(Glows());
    EXPECT_FALSE(animation->IsPlaying());
    // Events fire by time, not in the order written: the second one has no time and so counts as
    // 0.
    EXPECT_EQ(audience->cues, "12");
}

TEST_F(Animations, LoopUntilAnEventDestroysTheObject) {
    clip->wrapMode = CurveWrapMode::Loop;
    animation->AddClip(clip, "idle");
    animation->Play("idle");
    // 25 frames make 0.5 s, which is two and a half rounds. Cue 1 fires at 0, 0.2 and 0.4 s, cue 2
    // at the end of each full round.
    Step(25);
    EXPECT_NEAR(Width(), 1, 1e-3);
    EXPECT_EQ(audience->cues, "12121");
    // The next cue destroys the object while the animation is still dispatching events, which it
    // must survive.
    audience->then = [&] { DestroyImmediate(object); };
    Step(10);
    EXPECT_FALSE(object);
}

TEST_F(Animations, SampleWithoutEventsAndRefuseWhatCannotBeAnimated) {
    // Refused are a misspelt name, a colour without a channel, a channel that colours lack, a
    // channel on a plain number and a field that is no number.
    for (const char* property : {"colour", "color", "color.z", "fillAmount.x", "sprite"})
        EXPECT_THROW(clip->SetCurves({{"", "Image", property, {}}}), ArgumentException) << property;
    clip->SampleAnimation(object, 5);
    EXPECT_EQ(Width(), 2);
    EXPECT_EQ(audience->cues, "");
}

}  // namespace
}  // namespace qz::test
