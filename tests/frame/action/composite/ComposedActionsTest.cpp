/*
 * Plays leaf and composed actions to their ends on identical fresh nodes and compares the nodes'
 * state as lists of floats. ReversibleActions supplies the shared cases: the copy test expects
 * exact equality with the source's result, and the reverse test expects the start state back
 * within a tolerance. Further tests pin ease curves, callback counts, endless and scaled time,
 * following within bounds, and a sequence run through a behaviour up to its pixels on screen.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "frame/action/Actions.h"
#include "frame/action/ease/CCEaseMath.h"
#include "frame/core/component/QZBehaviour.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Widgets.h"

namespace qz {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// Tests rely on the 100 points to the right: a node from NewNode goes from x 5 to x 105.
std::shared_ptr<CCMoveBy> Move(float seconds = 1) {
    return New<CCMoveBy>(seconds, CCPoint(100, 0));
}

// Two nodes from here have equal state, so a fresh one serves as the baseline. The camera is there
// for the orbit action, and the middle grey leaves room for tints to move in either direction.
std::shared_ptr<CCNodeRGBA> NewNode() {
    const auto node = New<CCNodeRGBA>();
    node->SetPosition(5, 7);
    node->SetColor({100, 100, 100});
    node->Camera = New<CCCamera>();
    return node;
}

std::vector<float> StateOf(const CCNodeRGBA& n) {
    // Folds an angle into -180 to 180, so that whole turns do not count as a difference: 370
    // becomes 10 and 270 becomes -90.
    const auto turn = [](float degrees) { return std::remainder(degrees, 360.f); };
    float eyeX = 0, eyeY = 0, eyeZ = 0;
    n.Camera->GetEyeXyz(eyeX, eyeY, eyeZ);
    // The eye's depth is divided by its default distance, which keeps it near 1 and lets one
    // tolerance serve the whole list.
    return {n.PositionX(),       n.PositionY(),     n.Position3D().z,  turn(n.RotationX()), turn(n.RotationY()),
            turn(n.RotationZ()), n.ScaleX(),        n.ScaleY(),        n.ScaleZ3D(),        n.SkewX(),
            n.SkewY(),           1.f * n.Opacity(), 1.f * n.Color().R, 1.f * n.Visible(),   eyeZ / CCCamera::GetZEye()};
}

using Run = std::pair<std::shared_ptr<CCAction>, Ref<CCNode>>;

/// Runs the actions side by side to their ends over uneven frames, and returns the seconds that it took.
float PlayTogether(const std::vector<Run>& runs) {
    const auto allDone = [&] { return std::ranges::all_of(runs, [](const Run& run) { return run.first->IsDone(); }); };
    // The actions are started in a pass of their own before the first step, so state shared
    // between two of them would already be overwritten here.
    for (const auto& [action, node] : runs) action->StartWithTarget(node);
    // An interval drops the time of its first step, so a step of 0 uses that up and the seconds
    // counted below are real playing time.
    for (const auto& [action, node] : runs) action->Step(0);
    float seconds = 0;
    // The frame limit keeps an action that never finishes from hanging the test; the check after
    // the loop then reports it.
    for (int frame = 0; frame < 5000 && !allDone(); ++frame) {
        // Three frames add up to 0.045 seconds, so the ends of inner actions mostly fall inside a
        // frame instead of on its border.
        const float dt = frame % 3 == 0 ? 0.031f : 0.007f;
        for (const auto& [action, node] : runs) {
            // A finished action is stepped no further while longer ones play on, yet the seconds
            // keep counting until the last is done.
            if (!action->IsDone()) action->Step(dt);
        }
        seconds += dt;
    }
    for (const auto& [action, node] : runs) {
        EXPECT_TRUE(action->IsDone()) << action->ToString();
        action->Stop();
    }
    return seconds;
}

float Play(const std::shared_ptr<CCAction>& action, const Ref<CCNode>& node) {
    return PlayTogether({{action, node}});
}

std::vector<FiniteAction> ReversibleActions() {
    // Offsets for the relative splines, which begin at zero wherever the node stands.
    const std::vector<CCPoint> points{{0, 0}, {10, 0}, {10, 10}};
    // An absolute spline puts the node on its first point, so that point must equal NewNode's
    // position (5, 7) for the reverse to end where the node began.
    const std::vector<CCPoint> fromTheStart{{5, 7}, {30, 7}, {30, 40}};
    // Each entry must leave a visible change, because the copy test demands a state unlike a fresh
    // node's: three toggles hide the node, while two would cancel out. The tint pushes red past
    // the byte range, 100 + 200 = 300, which wraps to 44, and its reverse must wrap back to 100.
    std::vector<FiniteAction> actions{Move(),
                                      New<CCMoveTo>(1, CCPoint(9, 9)),
                                      New<CCJumpBy>(1, CCPoint(9, 3), 50, 2),
                                      New<CCJumpTo>(1, CCPoint(9, 3), 50, 2),
                                      New<CCBezierBy>(1, CCPoint(1, 9), CCPoint(5, 9), CCPoint(8, 1)),
                                      New<CCBezierTo>(1, CCPoint(1, 9), CCPoint(5, 9), CCPoint(8, 1)),
                                      New<CCRotateBy>(1, 10, 20, 30),
                                      New<CCQuaternionBy>(1, engine::FromEuler({0, 0, 50})),
                                      New<CCScaleBy>(1, 2, 4),
                                      New<CCSkewBy>(1, 10, 20),
                                      New<CCFadeOut>(1),
                                      New<CCTintBy>(1, 200, 0, 0),
                                      New<CCHide>(),
                                      New<CCToggleVisibility>(),
                                      New<CCCatmullRomBy>(1, points),
                                      New<CCCardinalSplineBy>(1, points, 0.9f),
                                      New<CCCardinalSplineTo>(1, fromTheStart, 0.2f),
                                      New<CCCatmullRomTo>(1, fromTheStart),
                                      New<CCOrbitCamera>(1, 1, 0, 0, 180, 0, 0),
                                      New<CCSequence>(Move()),
                                      New<CCSequence>(Move(), New<CCHide>(), New<CCScaleBy>(0.5f, 3)),
                                      New<CCSpawn>(Move(), New<CCRotateBy>(2, 40)),
                                      New<CCSpawn>(New<CCHide>(), Move(), New<CCScaleBy>(0.5f, 3)),
                                      New<CCParallel>(Move(), Move(2), Move(0.1f)),
                                      New<CCRepeat>(Move(0.1f), 12),
                                      New<CCRepeat>(New<CCToggleVisibility>(), 3),
                                      New<CCAccelAmplitude>(Move(), 1),
                                      New<CCEaseCustom>(New<CCFadeOut>(1), CCEaseMath::SineIn)};
    for (const auto& [name, curve] : TypeOf<EaseCurve>().EnumEntries()) {
        // Exponential curves miss their exact ends: ExponentialIn reaches 0.999, or 99.9 of 100
        // points, and that gap of 0.1 is larger than the 0.01 the reverse test allows.
        if (!name.starts_with("Exponential")) actions.push_back(ReverseEase(static_cast<EaseCurve>(curve), *Move(), 2));
    }
    return actions;
}

TEST(Actions, ACopyEndsWhereItsSourceDoesAlsoWhenMadeAfterARun) {
    const std::vector<FiniteAction> reversible = ReversibleActions();
    std::vector<std::shared_ptr<CCAction>> actions(reversible.begin(), reversible.end());
    // These join only the copy test. CCFadeTo, for one, throws when asked for its reverse.
    actions.insert(
        actions.end(),
        {New<CCMoveBy3D>(1, engine::kForward), New<CCRotateTo>(1, 90), New<CCScaleTo>(1, 3), New<CCScaleTo3D>(1, 3),
         New<CCSkewTo>(1, 30, 40), New<CCFadeTo>(1, 9), New<CCTintTo>(1, 1, 2, 3), New<CCPlace>(CCPoint(3, 4)),
         New<CCEaseExponentialIn>(Move()), New<CCReverseTime>(New<CCFadeIn>(1)), New<CCSpeed>(Move(), 3)});
    for (const auto& action : actions) {
        const auto first = NewNode();
        const auto second = NewNode();
        Play(action, first);
        // Compares the type objects by address, so a copy that fell back to a base class would
        // fail.
        EXPECT_EQ(&action->Copy()->GetType(), &action->GetType());
        // The copy is taken after the source has run, so it must carry the settings but none of
        // the progress or start values picked up on the first node.
        Play(action->Copy(), second);
        // Guards the comparisons around it: an action that did nothing would pass them trivially.
        EXPECT_NE(StateOf(*first), StateOf(*NewNode())) << action->ToString();
        // Exact equality is fair here, since both runs get the same frame times from the same
        // start.
        EXPECT_EQ(StateOf(*second), StateOf(*first)) << action->ToString();

        // Two copies that run at once share nothing.
        const auto third = NewNode();
        const auto fourth = NewNode();
        // Frames alternate between the two copies, so an inner action shared by both would be
        // stepped twice a frame and end elsewhere.
        PlayTogether({{action->Copy(), third}, {action->Copy(), fourth}});
        EXPECT_EQ(StateOf(*third), StateOf(*first)) << action->ToString();
        EXPECT_EQ(StateOf(*fourth), StateOf(*first)) << action->ToString();
    }
}

TEST(Actions, AReverseReturnsTheNode) {
    for (const FiniteAction& action : ReversibleActions()) {
        const auto node = NewNode();
        Play(action, node);
        // The reverse is asked for after the run, because an action with an absolute goal learns
        // its way only from the node it started on: CCMoveTo from (5, 7) to (9, 9) has to go back
        // by (-4, -2).
        Play(action->Reverse(), node);
        EXPECT_THAT(StateOf(*node), Pointwise(FloatNear(0.01f), StateOf(*NewNode()))) << action->ToString();
    }

    // A targeted action moves its own node, whichever node it runs on.
    const auto aside = NewNode();
    const auto targeted = New<CCTargetedAction>(aside, Move());
    // The second round uses a copy, which must still point at the same node. It can expect the
    // same numbers because the first round's reverse brings that node back to 5.
    for (const FiniteAction& action : {FiniteAction(targeted), FiniteAction(CopyOf(targeted))}) {
        Play(action, NewNode());
        EXPECT_FLOAT_EQ(aside->PositionX(), 105);
        Play(action->Reverse(), NewNode());
        EXPECT_FLOAT_EQ(aside->PositionX(), 5);
    }

    EXPECT_THROW(New<CCFadeTo>(1, 9)->Reverse(), NotImplementedException);
    EXPECT_THROW(New<CCEaseSineIn>(New<CCEaseElastic>(Move()))->Reverse(), NullReferenceException);
}

TEST(Actions, EachEaseFollowsItsCurve) {
    // Each row holds a curve, a time and the expected value. The last argument of Ease, 2, acts as
    // the exponent for Out and InOut: Out gives 0.5 to the power 1/2 = 0.7071, and InOut at 0.75
    // gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
    const std::tuple<EaseCurve, float, float> cases[] = {
        {EaseCurve::BackIn, 0.5f, -0.0876975f},      {EaseCurve::BackOut, 0.5f, 1.0876975f},
        {EaseCurve::BackInOut, 0.75f, 1.0996818f},   {EaseCurve::BounceOut, 0.5f, 0.765625f},
        {EaseCurve::BounceInOut, 0.25f, 0.1171875f}, {EaseCurve::SineIn, 0.5f, 0.2928932f},
        {EaseCurve::ExponentialIn, 1, 0.999f},       {EaseCurve::ExponentialInOut, 0, 0.00048828f},
        {EaseCurve::CubicOut, 0.5f, 0.875f},         {EaseCurve::CubicHermite, 0.5f, -0.175f},
        {EaseCurve::Out, 0.5f, 0.7071068f},          {EaseCurve::InOut, 0.75f, 0.875f}};
    for (const auto& [curve, t, expected] : cases)
        EXPECT_NEAR(Ease(curve, t, 2), expected, 1e-5) << Value(curve).ToString();
    // Here the third argument is the period: the swing at 0.5 is 2^-5 * 0.5 = 0.015625 above 1.
    EXPECT_NEAR(Ease(EaseCurve::ElasticOut, 0.5f, 0.3f), 1.015625, 1e-5);

    const auto node = NewNode();
    // BackOut at 0.5 yields about 1.088, which would be an opacity of 277. It must stop at 255, as
    // wrapping round a byte would leave a nearly invisible 21.
    const auto overshooting = New<CCEaseBackOut>(New<CCFadeIn>(1));
    overshooting->StartWithTarget(node);
    overshooting->Update(0.5f);
    EXPECT_EQ(node->Opacity(), 255);
}

TEST(Actions, ACallInsideAnyCompositeRunsExactlyAsOftenAsAsked) {
    int calls = 0;
    // Makes a new action on each use, so no two cases share one, while the counter is common to
    // them.
    const auto call = [&] { return New<CCCallFunc>([&] { ++calls; }); };
    const auto other = NewNode();
    // The repeats cover zero rounds, rounds that take no time, and rounds whose ends fall inside a
    // frame; in none of them may a call be lost or doubled.
    const std::pair<FiniteAction, int> cases[] = {{New<CCSequence>(call()), 1},
                                                  {New<CCSpawn>(call(), call()), 2},
                                                  {New<CCParallel>(call(), Move()), 1},
                                                  {New<CCTargetedAction>(other, call()), 1},
                                                  {New<CCReverseTime>(call()), 1},
                                                  {New<CCRepeat>(call(), 0), 0},
                                                  {New<CCRepeat>(call(), 3), 3},
                                                  {New<CCRepeat>(call(), 3)->Reverse(), 3},
                                                  {New<CCRepeat>(New<CCSequence>(Move(), call()), 10), 10},
                                                  {New<CCSequence>(New<CCRepeat>(Move(), 12), call()), 1}};
    for (const auto& [action, expected] : cases) {
        calls = 0;
        // Playing a copy also proves that the callback survives the copying of the whole
        // composite.
        Play(action->Copy(), NewNode());
        EXPECT_EQ(calls, expected) << action->ToString();
    }
}

TEST(Actions, ASequenceHandsOverToAnEndlessRepeatAndSpeedScalesTime) {
    const auto endless = New<CCSequence>(New<CCDelayTime>(1), New<CCRepeatForever>(Move()));
    const auto copy = endless->Copy();
    const auto node = NewNode();
    const auto other = NewNode();
    endless->StartWithTarget(node);
    copy->StartWithTarget(other);
    // The zeros stand where a newly begun action drops its first step: at the start, and after the
    // delay has used up its second. The 1.5 seconds that follow then count in full, giving 5 + 150
    // = 155.
    for (float dt : {0.f, 1.f, 0.f, 0.75f, 0.75f}) {
        endless->Step(dt);
        copy->Step(dt);
    }
    EXPECT_FALSE(endless->IsDone());
    EXPECT_FLOAT_EQ(node->PositionX(), 155);
    EXPECT_EQ(other->Position(), node->Position());

    // Double speed halves the one second. The tolerance of 0.04 leaves room for the last frame,
    // which can overshoot by up to 0.031. The reverse takes the node from 155 back to 55.
    EXPECT_NEAR(Play(New<CCSpeed>(Move(), 2)->Reverse(), node), 0.5, 0.04);
    EXPECT_NEAR(node->PositionX(), 55, 1e-3);
}

TEST(Actions, ACopyOfAFollowKeepsItsNodeAndBounds) {
    const auto hero = NewNode();
    const auto layer = NewNode();
    const auto follow = New<CCFollow>(hero, CCRect(0, 0, 2000, 750))->Copy();
    follow->StartWithTarget(layer);
    // The hero moves after the start, so the follow has to read its position at each step and not
    // keep the one it began with.
    hero->SetPosition(1900, 10);
    follow->Step(0);
    // Keeping up with a hero at 1900 would show what lies beyond the bounds, so x stops at 1334 -
    // 2000 = -666, and y has no room to move.
    EXPECT_EQ(layer->Position(), CCPoint(1334 - 2000, 0));
}

using DrawnActions = test::FrameworkTest;

TEST_F(DrawnActions, ASequenceMovesAndFadesItsObjectAndThenFreesItsNode) {
    const auto image = test::AddAt<engine::Image>(engine::GameObject::Create()->AddComponent<engine::Canvas>());
    const auto owner = test::AddBeside<QZBehaviour>(image);
    Step();
    // Read after a first frame, so that placement done in that frame is not mistaken for movement.
    const engine::Vector3 start = image->GetTransform()->LocalPosition();
    int calls = 0;
    const Ref<CCNodeRGBA> node = owner->RunActionRGBA(
        image->GetGameObject(),
        New<CCSequence>(New<CCSpawn>(New<CCEaseSineOut>(Move()), New<CCFadeTo>(1, 128)),
                        New<CCRepeat>(New<CCMoveBy>(0.1f, CCPoint(0, 20)), 10), New<CCCallFunc>([&] { ++calls; })));
    // The frames add up to 10 * 0.23 + 30 * 0.011 = 2.63 seconds, enough for the sequence's two
    // even with the first step dropped. A long frame spans more than two of the 0.1 second
    // repeats, which must still add up to 10 * 20 = 200 points.
    for (int frame = 0; frame < 40; ++frame) Step(1, frame % 4 == 0 ? 0.23 : 0.011);

    EXPECT_EQ(image->GetTransform()->LocalPosition(), start + engine::Vector3(100, 200, 0));
    EXPECT_EQ(calls, 1);
    // The handle must turn empty by itself once the sequence has ended, and the owner's list must
    // let go of the node too.
    EXPECT_FALSE(node);
    EXPECT_TRUE(owner->AutoReleaseList.empty());
    const auto picture = test::Screenshot();
    EXPECT_EQ(test::CountPixels(*picture, {100, 200, 100, 100}, test::IsColor("#808080")), 100 * 100);
    // The same count over the full screen shows that no grey pixel lies outside the square where
    // the image should be.
    EXPECT_EQ(test::CountPixels(*picture, {0, 0, 720, 1280}, test::IsColor("#808080")), 100 * 100);
}

}  // namespace
}  // namespace qz
