/*
 * Checks timers, queued calls and their cleanup through the static scheduler functions, with the
 * whole framework stepping in frames of a quarter second. Callbacks append a letter or digit to a
 * trace that Frames clears, fills and returns, so its contents show both what ran and in what
 * order. The directed tests cover handles, ownership and queues one by one. Turmoil then mixes all
 * kinds of callbacks on hundreds of objects, lets them disturb one another at random, and finally
 * checks that the survivors still work.
 */
#include <random>
#include <set>

#include "frame/action/node/GObjectUtils.h"
#include "frame/action/scheduler/QZActionBehaviour.h"
#include "frame/action/scheduler/QZScheduler.h"
#include "tests/frame/action/ProbeAction.h"
#include "tests/support/FrameworkTest.h"

namespace qz::test {
namespace {

using engine::GameObject;

class TimerFacade : public FrameworkTest {
protected:
    Action Writes(char letter) {
        return [this, letter] { trace += letter; };
    }
    std::string Frames(int count = 1) {
        trace.clear();
        Step(count, 0.25);
        return trace;
    }

    Ref<GameObject> object = GameObject::Create();
    std::string trace;
};

// Both timers share object and action, so a handle has to identify the timer itself. Cancelling
// the first twice must not reach the second, which runs once in five frames: one to start its
// clock and four of 0.25 s.
TEST_F(TimerFacade, AHandleCancelsOnlyItsOwnTimer) {
    const Action tick = Writes('a');
    const auto first = QZScheduler::timer(object, 1, tick);
    QZScheduler::timer(object, 1, tick);
    EXPECT_EQ(trace, "aa");
    QZScheduler::unschedule(first);
    QZScheduler::unschedule(first);
    EXPECT_EQ(Frames(5), "a");

    const CCSelector selector = [&](float) { trace += 'b'; };
    QZScheduler::schedule(object, 0.25f, 0.25f, 1, selector);
    // The cancelled delay has the same selector as the timer above, which has to keep running.
    QZScheduler::unschedule(QZScheduler::delay(object, 1, selector));
    EXPECT_EQ(Frames(2), "b");
}

// A null owner means the system, and a destroyed object counts as null. So 'c' and 'd' run, while
// 'a' and 'b' end with the destruction and the clearing of their owners.
TEST_F(TimerFacade, TimersEndWithTheirObjectOrFallBackToTheSystem) {
    const auto cleared = GameObject::Create();
    QZScheduler::delay(object, 0.5f, Writes('a'));
    QZScheduler::delay(cleared, 0.5f, Writes('b'));
    QZScheduler::delay(nullptr, 0.5f, Writes('c'));
    DestroyImmediate(object);
    QZScheduler::delay(object, 0.5f, Writes('d'));
    QZScheduler::clear(cleared);
    EXPECT_EQ(GObjectUtils::getNodeNoCreate(cleared), nullptr);
    EXPECT_EQ(Frames(9), "cd");

    QZScheduler::clear(object);
    EXPECT_EQ(TakeLogs("QZScheduler.clear obj is null"), 1);
    QZScheduler::delay(nullptr, 0, Writes('e'));
    // The system's own timers are dropped as well, so 'e' is not written.
    QZActionBehaviour::Clear();
    EXPECT_EQ(Frames(), "");
}

// The destruction callback schedules on an object that is already going. Neither the timer nor a
// node made for it may stay behind.
TEST_F(TimerFacade, ATimerMadeDuringDestructionEndsWithTheObjectToo) {
    GObjectUtils::onDestroy(object, [&] { QZScheduler::delay(object, 0.25f, Writes('a')); });
    DestroyImmediate(object);
    EXPECT_EQ(Frames(4), "");
    EXPECT_EQ(GObjectUtils::getNodeNoCreate(object), nullptr);
}

TEST_F(TimerFacade, QueuedCallsRunOnceInOrder) {
    for (const auto post : {QZScheduler::nextFrame, QZScheduler::LateFrame}) {
        const auto doomed = GameObject::Create();
        post(object, Writes('a'));
        // This call disturbs the queue while it is being worked off. What it posts waits for the
        // next frame, the call for the destroyed object is skipped, and the exception is logged
        // without costing 'b' its turn.
        post(nullptr, [&] {
            post(nullptr, Writes('c'));
            DestroyImmediate(doomed);
            throw Exception("broken");
        });
        post(doomed, Writes('x'));
        post(nullptr, Writes('b'));
        EXPECT_EQ(Frames(), "ab");
        EXPECT_EQ(Frames(3), "c");
        EXPECT_EQ(TakeLogs("broken"), 1);
    }
}

/// Hundreds of objects whose callbacks, of every kind, cancel, reschedule, throw and destroy at random.
class Turmoil : public TimerFacade {
public:
    /// Writes a digit for its kind of callback: actions, updates, timers, next-frame calls, late calls.
    Action Callback(char kind, Ref<GameObject> owner) {
        return [=, this] {
            EXPECT_TRUE(owner) << "A callback of kind " << kind << " outlived its object";
            // Some timers run inside the call that schedules them. Such runs are kept silent and
            // tame, since their digit would come out of order and their mischief would strike in
            // the middle of GiveWork.
            if (!scheduling) trace += kind;
            if (!scheduling && unruly) Misbehave(kind, owner);
        };
    }

    // Nine of the hundred draws do something, the other 91 leave the frame alone. The victim is
    // the callback's own object about half the time, which covers callbacks that destroy or clear
    // what they run on.
    void Misbehave(char kind, const Ref<GameObject>& owner) {
        const Ref<GameObject> victim = random() % 2 ? owner : objects[random() % objects.size()];
        if (!victim) return;
        switch (random() % 100) {
            case 0: return DestroyImmediate(victim);
            case 1: return QZScheduler::clear(victim);
            case 2: return GObjectUtils::getNode(victim)->Dispose();
            case 3: return GObjectUtils::getNode(victim)->StopAllActions();
            // Finished timers keep their handles in the list, so stale ones get cancelled too. The
            // list is never empty here, because GiveWork fills it before a callback may misbehave.
            case 4: return QZScheduler::unschedule(handles[random() % handles.size()]);
            case 5:
            case 6:
            case 7: return GiveWork(victim);
            case 8:
                // An action's exception costs the rest of its frame, so those are kept rare.
                if (kind == '1' && random() % 16 != 0) return;
                ++thrown;
                throw Exception("unruly");
        }
    }

    void GiveWork(const Ref<GameObject>& owner);

    // The fixed seed makes the draws repeatable.
    std::mt19937 random{7};
    std::vector<Ref<GameObject>> objects;
    std::vector<QZScheduler::Handle> handles;
    bool unruly = true;
    bool scheduling = false;
    int thrown = 0;
};

/// A node that updates for as long as its object lives.
class Ticking : public CCNode {
    QZ_TYPE(Ticking, CCNode, "Test.Ticking")

public:
    Action onUpdate;
    void Update(float) override { onUpdate(); }
};

void Turmoil::GiveWork(const Ref<GameObject>& owner) {
    scheduling = true;
    GObjectUtils::getNode(owner)->RunAction(New<ProbeAction>(1, Callback('1', owner)));
    handles.push_back(QZScheduler::schedule(owner, 0, 0.25f, 4, [run = Callback('3', owner)](float) { run(); }));
    handles.push_back(QZScheduler::delay(owner, 0, Callback('3', owner)));
    QZScheduler::nextFrame(owner, Callback('4', owner));
    QZScheduler::LateFrame(owner, Callback('5', owner));
    scheduling = false;
}

TEST_F(Turmoil, TheOrderOfAFrameHoldsAndNothingStalls) {
    int reported = 0;
    QZActionBehaviour::GetSchedulerInstance()->OnUnhandledException += [&](const std::exception&) { ++reported; };
    for (int i = 0; i < 400; ++i) {
        const auto owner = objects.emplace_back(GameObject::Create());
        GiveWork(owner);
        const auto ticking = New<Ticking>();
        ticking->onUpdate = Callback('2', owner);
        // Priorities range from -2 to 2, so updates go into different places in the scheduler's
        // order.
        ticking->ScheduleUpdateWithPriority(i % 5 - 2);
        GObjectUtils::onDestroy(owner, {ticking, &CCNode::Dispose});
    }

    std::set<char> kinds;
    for (int frame = 0; frame < 40; ++frame) {
        const std::string order = Frames();
        // The digits follow the order of a frame, from actions to late calls, so a sorted trace is
        // one in which no kind ran too early or too late.
        ASSERT_TRUE(std::ranges::is_sorted(order)) << "Frame " << frame << ": " << order;
        kinds.insert(order.begin(), order.end());
    }
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_GT(thrown, 50);
    // Each exception is either reported to the listener or logged, never lost and never counted
    // twice.
    EXPECT_EQ(reported + TakeLogs("unruly"), thrown);

    // Once the callbacks behave, all finite work drains, and every survivor still updates and takes new work.
    unruly = false;
    Frames(8);
    std::erase_if(objects, [](const auto& each) { return !each; });
    ASSERT_THAT(objects.size(), testing::AllOf(testing::Gt(20u), testing::Lt(380u)));
    EXPECT_EQ(Frames(), std::string(objects.size(), '2'));
    for (const auto& survivor : objects) GiveWork(survivor);
    std::string expected;
    for (const char kind : std::string("12345")) expected.append(objects.size(), kind);
    // Each survivor writes one digit of each kind. The single '3' comes from the one-shot without
    // delay, as the repeating timer does not write in its first frame.
    EXPECT_EQ(Frames(), expected);
}

}  // namespace
}  // namespace qz::test
