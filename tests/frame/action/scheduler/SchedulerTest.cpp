/*
 * Drives a scheduler by hand, one pass at a time, and checks which callbacks run, in which pass
 * and with what argument. Tests schedule callbacks that append letters to a shared trace; Pass
 * empties the trace, advances the scheduler by the given seconds and returns what was written. A
 * run that happens inside the scheduling call lands in the trace before the next Pass clears it,
 * so tests of such runs read the trace directly.
 */
#include <thread>

#include "frame/action/node/CCNode.h"
#include "frame/action/scheduler/CCScheduler.h"
#include "tests/support/EngineTest.h"

namespace qz::test {
namespace {

using testing::ElementsAre;
constexpr auto kForever = CCScheduler::kCCRepeatForever;

class Updating : public CCNode {
    QZ_TYPE(Updating, CCNode, "Test.Updating")

public:
    explicit Updating(Action onUpdate) : onUpdate_(std::move(onUpdate)) {}
    void Update(float) override { onUpdate_(); }

private:
    Action onUpdate_;
};

class Scheduler : public EngineTest {
protected:
    Scheduler() { node->SetScheduler(scheduler); }

    // The result does not keep the target alive: it turns null once the scheduler lets go of the
    // target, which AnUpdateMayUnscheduleAndReviveOthers relies on.
    Ref<CCNode> AddUpdate(int priority, char letter, Action also = nullptr) {
        const auto target = New<Updating>([this, letter, also] {
            trace += letter;
            if (also) also();
        });
        scheduler->ScheduleUpdateForTarget(target, priority, false);
        return target;
    }
    CCSelector Writes(char letter) {
        return [this, letter](float) { trace += letter; };
    }
    std::string Pass(float dt = 1) {
        trace.clear();
        scheduler->update(dt);
        return trace;
    }

    std::shared_ptr<CCScheduler> scheduler = New<CCScheduler>();
    std::shared_ptr<CCNode> node = New<CCNode>();
    std::string trace;
};

TEST_F(Scheduler, TimersKeepTheirTime) {
    // The frames are the seconds given to successive passes. The repeat count comes on top of the
    // first run, so 2 means three runs.
    struct Case {
        const char* name;
        float interval;
        std::uint32_t repeat;
        float delay;
        std::vector<float> frames;
        /// The frame of each run (0 is inside the call) and its argument.
        std::vector<std::pair<int, float>> runs;
    };
    // Except for a one-shot without delay, a timer's first pass only starts its clock, so the
    // leading 9 s count for nothing; -1 marks the run inside the call. In "overshoot", 1.25 s run
    // the timer and leave 0.25 s over, so another 0.5 + 0.25 s complete the next interval in frame
    // 4. After 3 s an endless timer drops its spare intervals, while a counted one makes up a run
    // in the next frame, even at 0 s.
    const Case cases[] = {
        {"overshoot", 1, kForever, 0, {9, 1.25f, 0.5f, 0.25f}, {{0, -1}, {2, 1.25f}, {4, 0.75f}}},
        {"endless lets go", 1, kForever, 0, {9, 3, 0.5f, 0.5f}, {{0, -1}, {2, 3}, {4, 1}}},
        {"endless with delay", 1, kForever, 2, {9, 1, 1.5f, 0.5f, 1}, {{3, 2.5f}, {4, 1}, {5, 1}}},
        {"counted with delay", 1, 2, 0.5f, {9, 0.5f, 1, 1, 1, 1}, {{2, 0.5f}, {3, 1}, {4, 1}}},
        {"counted catches up", 1, 2, 0, {9, 3, 0, 5, 5}, {{0, -1}, {2, 3}, {3, 0}}},
        {"one-shot", 0, 0, 1, {9, 0.5f, 0.75f, 5}, {{3, 1.25f}}},
        {"one-shot without delay", 0, 0, 0, {1, 1, 1}, {{1, 0}}},
    };
    for (const Case& each : cases) {
        int frame = 0;
        std::vector<std::pair<int, float>> runs;
        node->Schedule([&](float elapsed) { runs.emplace_back(frame, elapsed); }, each.interval, each.repeat,
                       each.delay);
        for (const float dt : each.frames) {
            ++frame;
            Pass(dt);
        }
        EXPECT_EQ(runs, each.runs) << each.name;
        node->Cleanup();
    }
}

// One timer is made by an update, before the timers of that pass have had their turn, the other by
// a running timer. Both wait for the second pass.
TEST_F(Scheduler, AOneShotWithoutDelayWaitsForAPassThatBeginsLater) {
    Ref<CCNode> updating;
    updating = AddUpdate(0, 'u', [&] {
        node->ScheduleOnce(Writes('b'), 0);
        scheduler->UnscheduleUpdateForTarget(updating);
    });
    node->ScheduleOnce([&](float) { node->ScheduleOnce(Writes('c'), 0); }, 0);
    EXPECT_EQ(Pass(), "u");
    EXPECT_EQ(Pass(), "bc");
    EXPECT_EQ(Pass(), "");
}

TEST_F(Scheduler, TheRunInsideTheCallCanEndTheTimer) {
    CCSelector cancels;
    // The selector is captured by reference, so the callback can hand itself to Unschedule while
    // Schedule is still running it.
    cancels = [&](float) {
        trace += 'a';
        node->Unschedule(cancels);
    };
    node->Schedule(cancels);
    node->Schedule([](float) { throw Exception("broken"); });
    EXPECT_EQ(trace, "a");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Pass(), "");
    // One log line after three passes shows that the throwing timer did not run again.
    EXPECT_EQ(TakeLogs("ExecuteSelector error:Exception: broken stack:"), 1);
}

// The callback replaces its own timer with a new one for the same selector. When the old timer
// then ends, by returning in run 1 and by throwing in run 2, it must not take the new one with it,
// or the count would stop short of 3.
TEST_F(Scheduler, AnEndingTimerSparesItsSuccessor) {
    int runs = 0;
    CCSelector again;
    again = [&](float) {
        if (++runs == 3) return;
        node->Unschedule(again);
        node->ScheduleOnce(again, 1);
        if (runs == 2) throw Exception("broken");
    };
    node->ScheduleOnce(again, 1);
    for (int i = 0; i < 9; ++i) Pass();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(TakeLogs("broken"), 1);
}

// A second call for a known selector returns null and shortens just the wait under way. At double
// speed a pass brings 2 s: pass 2 fires after the new 2 s, then passes 3 and 4 make up the
// original 4 s.
TEST_F(Scheduler, SchedulingAgainChangesOnlyThePendingInterval) {
    const CCSelector selector = Writes('a');
    EXPECT_EQ(node->Schedule(selector, 4), selector);
    EXPECT_FALSE(node->Schedule(selector, 2));
    scheduler->TimeScale = 2;
    std::vector<std::string> passes;
    for (int i = 0; i < 4; ++i) passes.push_back(Pass());
    EXPECT_THAT(passes, ElementsAre("", "a", "", "a"));
}

TEST_F(Scheduler, UpdatesRunByPriorityAndBeforeTimers) {
    node->Schedule(Writes('t'));
    for (const auto& [priority, letter] : {std::pair{5, 'd'}, {-1, 'b'}, {0, 'c'}, {5, 'e'}, {-3, 'a'}})
        AddUpdate(priority, letter);
    // This pass starts the timer's clock, so that 't' shows up in the next one.
    Pass();
    EXPECT_EQ(Pass(), "abcdet");

    // Targets from priority 0 upwards stop, and so does the node, which has just a timer. Equal
    // priorities, as of 'd' and 'e', run in the order they were added.
    const auto paused = scheduler->PauseAllTargetsWithMinPriority(0);
    EXPECT_TRUE(scheduler->IsTargetPaused(node));
    EXPECT_EQ(Pass(), "ab");
    scheduler->ResumeTargets(paused);
    EXPECT_EQ(Pass(), "abcdet");

    scheduler->UnscheduleAllWithMinPriority(-1);
    EXPECT_EQ(Pass(), "a");
    scheduler->UnscheduleAll();
    EXPECT_EQ(Pass(), "");
}

TEST_F(Scheduler, AnUpdateMayUnscheduleAndReviveOthers) {
    Ref<CCNode> a, b, c;
    // The three targets are captured by reference because they are assigned after this callback is
    // made. Reviving c in the same pass keeps it running: the paused flag given here does not hold
    // it back.
    a = AddUpdate(0, 'a', [&] {
        for (const auto& target : {a, b, c}) scheduler->UnscheduleUpdateForTarget(target);
        scheduler->ScheduleUpdateForTarget(c, -9, true);
    });
    b = AddUpdate(0, 'b');
    c = AddUpdate(0, 'c');
    EXPECT_EQ(Pass(), "ac");
    EXPECT_FALSE(a || b);
    EXPECT_EQ(Pass(), "c");
}

// Without a listener the exception leaves update, so 'b' is not reached and the trace has to be
// read directly. With one, the error is reported and the pass goes on.
TEST_F(Scheduler, AFailingUpdateEndsThePassUnlessSomeoneListens) {
    AddUpdate(0, 'a', [] { throw Exception("broken"); });
    AddUpdate(0, 'b');
    EXPECT_THROW(Pass(), Exception);
    EXPECT_EQ(trace, "a");
    scheduler->OnUnhandledException += [&](const std::exception& error) { trace += error.what(); };
    EXPECT_EQ(Pass(), "abrokenb");

    // Whatever was thrown.
    AddUpdate(1, 'c', [] { throw 7; });
    EXPECT_EQ(Pass(), "abrokenbcUnknown exception");
}

// Each thread adds 500 listeners and removes the 250 with an even index, so one exception reaches
// 4 * 250 = 1000. The threads are joined before the pass reads the list.
TEST_F(Scheduler, ExceptionListenersComeAndGoOnAnyThread) {
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::atomic<int> heard = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            std::vector<Delegate<void(const std::exception&)>> mine;
            for (int i = 0; i < kEach; ++i) {
                mine.emplace_back([&heard, i](const std::exception&) { heard += i >= 0; });
                scheduler->OnUnhandledException += mine.back();
            }
            // Every other one goes again.
            for (int i = 0; i < kEach; i += 2) EXPECT_TRUE(scheduler->OnUnhandledException.Remove(mine[i]));
        });
    }
    for (std::thread& thread : threads) thread.join();
    AddUpdate(0, 'a', [] { throw Exception("broken"); });
    Pass();
    EXPECT_EQ(heard, kThreads * kEach / 2);
}

// The constructor makes the first run. The scheduler's own update is never called: of the four
// manual updates the first starts the clock, the second makes the one repeat, and the rest do
// nothing.
TEST_F(Scheduler, ATimerMadeByHandRunsAtOnceAndIsUpdatedByItsMaker) {
    const auto timer = New<CCTimer>(scheduler, node, Writes('a'), 1, 1, 0);
    EXPECT_EQ(trace, "a");
    for (int i = 0; i < 4; ++i) timer->Update(1);
    EXPECT_EQ(trace, "aa");
    EXPECT_EQ(timer->ToString(), "Timer[" + node->ToString() + "]");
}

}  // namespace
}  // namespace qz::test
