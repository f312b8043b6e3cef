/*
 * Checks in which frame a coroutine goes on after each kind of wait, and what ends it early. The
 * routines write notes stamped with the frame count and add to a counter as they unwind, so a test
 * can tell one that finished from one that was cut off. All of them run on one host script, and
 * time moves only when a test steps it.
 */
#include "engine/scene/Time.h"
#include "runtime/ScopeExit.h"
#include "runtime/text/Format.h"
#include "tests/support/EngineTest.h"

namespace qz::engine {
namespace {

using testing::ElementsAre;

class Routines : public test::EngineTest {
protected:
    void Note(const std::string& what) { notes.push_back(Format("{0}@{1}", what, Time::FrameCount())); }

    // The guard counts however the routine ends: by finishing, by an exception, or by being
    // destroyed while it waits.
    Routine NoteAfter(Yield wait, std::string what) {
        const ScopeExit unwound([this] { ++ended; });
        co_yield wait;
        Note(what);
    }
    Routine NoteNow(std::string what) {
        Note(what);
        co_return;
    }
    Routine Fail() {
        co_yield NextFrame();
        throw InvalidOperationException("failed step");
    }
    // The string lives in the coroutine's frame. Reading its last character after the stop shows
    // that the frame still exists until the running step is over.
    Routine StopSelf() {
        const std::string local(100, 'x');
        co_yield NextFrame();
        host->StopAllCoroutines();
        Note(local.substr(99));
        co_yield NoteNow("too late");
    }

    Ref<Script> host = GameObject::Create()->AddComponent<Script>();
    std::vector<std::string> notes;
    int ended = 0;
};

// A routine runs at once up to its first real wait, so the first chain is done in frame 0. In the
// others, the outer routine goes on in the same frame in which the inner one ends, whether it is
// nested or joined by its handle.
TEST_F(Routines, NestedOnesLoseNoFrameEitherWay) {
    host->StartCoroutine(NoteAfter(NoteAfter(NoteNow("inner"), "middle"), "outer"));
    host->StartCoroutine(NoteAfter(NoteAfter(NextFrame(), "waited"), "after"));
    host->StartCoroutine(NoteAfter(host->StartCoroutine(NoteAfter(NextFrame(), "started")), "joined"));
    Step();
    EXPECT_THAT(notes, ElementsAre("inner@0", "middle@0", "outer@0", "waited@1", "after@1", "started@1", "joined@1"));
}

TEST_F(Routines, EachWaitEndsInItsFrame) {
    Time::timeScale = 0.5f;
    host->StartCoroutine(NoteAfter(NoteAfter(WaitForEndOfFrame(), "end"), "still"));
    host->StartCoroutine(NoteAfter(WaitForSeconds(0.1f), "scaled"));
    host->StartCoroutine(NoteAfter(WaitForSecondsRealtime(0.1f), "real"));
    host->StartCoroutine(NoteAfter(WaitUntil([] { return Time::FrameCount() == 3; }), "until"));
    host->StartCoroutine(NoteAfter(WaitWhile([] { return false; }), "over"));
    host->StartCoroutine(NoteAfter(NextFrame(), "frame"));
    Step(12);
    // The results fit frames of 0.02 seconds: 0.1 real seconds take 5 frames, and at half speed
    // 0.1 scaled seconds take 10.
    EXPECT_THAT(notes, ElementsAre("over@0", "frame@1", "end@1", "still@1", "until@3", "real@5", "scaled@10"));
}

TEST_F(Routines, AnExceptionEndsItsParentsAndWaitersOnly) {
    const RoutineHandle failing = host->StartCoroutine(NoteAfter(Fail(), "parent"));
    host->StartCoroutine(NoteAfter(failing, "waiter"));
    host->StartCoroutine(NoteAfter(NextFrame(), "other"));
    Step(3);
    EXPECT_EQ(TakeLogs("failed step"), 1);
    EXPECT_THAT(notes, ElementsAre("other@1"));
    // The parent, the waiter and the unaffected one each unwound; Fail has no guard and is not
    // counted. The failure is logged once, though it ended three routines.
    EXPECT_EQ(ended, 3);
}

TEST_F(Routines, EndWithDeactivationButNotWithDisabling) {
    host->StartCoroutine(NoteAfter(NextFrame(), "disabled"));
    host->StartCoroutine(NoteAfter(WaitForSeconds(1), "deactivated"));
    host->SetEnabled(false);
    Step();
    host->GetGameObject()->SetActive(false);
    // The first finished in frame 1 in spite of the disabled host; the second was unwound by the
    // deactivation itself, before another step.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(host->StartCoroutine(NoteNow("inactive")), nullptr);
    EXPECT_EQ(TakeLogs("inactive object"), 1);
    host->GetGameObject()->SetActive(true);
    // Longer than the second that the ended routine was waiting for, so it would show if
    // activation brought it back.
    StepFor(2);
    EXPECT_THAT(notes, ElementsAre("disabled@1"));
}

TEST_F(Routines, OneStoppedFromInsideFinishesItsStep) {
    host->StartCoroutine(StopSelf());
    Step(3);
    EXPECT_THAT(notes, ElementsAre("x@1"));
}

TEST_F(Routines, AMethodKeepsItsObject) {
    struct Job : Object {
        Routine Run() {
            co_yield NextFrame();
            done = true;
        }
        bool done = false;
    };
    auto job = New<Job>();
    // This reference does not keep the job alive, so it can tell when the job is gone.
    const Ref<Job> weak = job;
    // The temporary owner is gone after this statement, so from here only the waiting routine
    // holds the job, which it still writes to in the next frame.
    host->StartCoroutine(std::exchange(job, nullptr)->Run());
    EXPECT_TRUE(weak);
    Step();
    EXPECT_FALSE(weak);
}

}  // namespace
}  // namespace qz::engine
