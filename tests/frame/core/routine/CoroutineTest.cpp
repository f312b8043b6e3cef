/*
 * Drives coroutines in three ways: by hand through Run, on a host object through the frame loop,
 * and one after another through a queue. Most of the routines are built by After, which waits once
 * and then calls an action, often one from Note. The notes therefore record both the order of
 * events and the frame of each, and the tests compare the whole list.
 */
#include "engine/scene/Time.h"
#include "frame/core/routine/CoroutineQueue.h"
#include "frame/core/routine/VesselCoroutine.h"
#include "runtime/text/Format.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using testing::ElementsAre;

class Coroutines : public test::EngineTest {
protected:
    Action Note(std::string what) {
        // The frame is read when the action runs, not when it is made. The text is copied, as the
        // action outlives this call.
        return [=, this] { notes.push_back(Format("{0}@{1}", what, engine::Time::FrameCount())); };
    }
    static Routine After(Yield wait, Action action) {
        co_yield wait;
        action();
    }
    static void Fail() { throw InvalidOperationException("failed step"); }

    Ref<engine::Script> host = engine::GameObject::Create()->AddComponent<engine::Script>();
    std::vector<std::string> notes;
};

TEST_F(Coroutines, SteppingByHandWaitsOnlyForFrames) {
    const auto inner = Coroutine::StartCoroutine(After(Coroutine::WaitForNumberOfFrames(1), Note("frame")));
    const auto routine = Coroutine::StartCoroutine(After(After(inner, Note("nested")), Note("outer")));
    // A wait for seconds does not hold up a routine stepped by hand: a single Run passes all 100.
    Coroutine::StartCoroutine(After(WaitForSeconds(100), Note("skipped")))->Run();
    routine->Run();
    routine->IsSuspended = true;
    // Returns without any progress while suspended. The next Run completes the inner routine and
    // both outer ones at once, all in frame 0, as no frame is stepped here.
    routine->RunUntilIsFinished();
    EXPECT_THAT(notes, ElementsAre("skipped@0"));
    routine->IsSuspended = false;
    routine->Run();
    EXPECT_TRUE(routine->IsFinished);
    EXPECT_THAT(notes, ElementsAre("skipped@0", "frame@0", "nested@0", "outer@0"));
}

TEST_F(Coroutines, AFailingStepIsReportedAndThenPropagates) {
    const auto routine = VesselCoroutine::StartCoroutine(host, After(NextFrame(), Fail),
                                                         [&](Coroutine&, const auto&) { Note("handler")(); });
    Step();
    EXPECT_THAT(notes, ElementsAre("handler@1"));
    EXPECT_THROW(std::rethrow_exception(routine->LastException), InvalidOperationException);
    // A failed routine is not a finished one; the exception stays in LastException for whoever
    // looks at it.
    EXPECT_FALSE(routine->IsFinished);
    EXPECT_EQ(TakeLogs("failed step"), 1);
}

TEST_F(Coroutines, DelayedAndRepeatedCallsComeInTheirFrames) {
    VesselCoroutine::ProcessNextFrame(host, Note("now"), 0);
    VesselCoroutine::ProcessNextFrame(host, Note("next"));
    VesselCoroutine::ProcessDelay(host, 0.04f, Note("delay"));
    // Runs twice, first after 0.06 seconds and then 0.1 later. With frames of 0.02 seconds that
    // makes frames 3 and 8, just as the delay of 0.04 gives frame 2.
    VesselCoroutine::ProcessTimerTaskWithDelay(host, 0.1f, Note("timer"), 2, 0.06f);
    VesselCoroutine::ProcessTimerTask(host, 0.1f, Note("never"), 0);
    // Without a host nothing runs, even with a wait of no frames.
    VesselCoroutine::ProcessNextFrame(nullptr, Note("no host"), 0);
    VesselCoroutine::StartCoroutine(host, After(NextFrame(), Note("suspended")))->IsSuspended = true;
    Step(20);
    EXPECT_THAT(notes, ElementsAre("now@0", "next@1", "delay@2", "timer@3", "timer@8"));
}

TEST_F(Coroutines, AQueueGoesOnAfterAFailureAndDropsWhatWaitsWhenStopped) {
    const auto queue = New<CoroutineQueue>(host);
    // The failure in frame 1 skips the action behind it but not the queue: the second routine
    // starts then and ends in frame 2.
    queue->Run(After(After(NextFrame(), Fail), Note("unreached")).WithExpedite(Note("hurry")));
    queue->Run(After(NextFrame(), Note("second")));
    Step(2);
    EXPECT_EQ(TakeLogs("failed step"), 1);

    queue->Run(After(NextFrame(), Note("stopped")).WithStop(Note("stop")));
    queue->Run(After(NextFrame(), Note("dropped")));
    // Calls the stop action of the running routine at once and forgets the one waiting behind it.
    // The queue stays usable, so fresh starts in frame 2 and ends in frame 3.
    queue->Stop();
    queue->Run(After(NextFrame(), Note("fresh")));
    Step(3);
    EXPECT_THAT(notes, ElementsAre("hurry@0", "second@2", "stop@2", "fresh@3"));
}

}  // namespace
}  // namespace qz
