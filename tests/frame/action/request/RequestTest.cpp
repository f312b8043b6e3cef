/*
 * Tests how requests are queued, started within a budget, updated, completed and awaited. Jobs
 * write one letter per hook into a shared trace, and a test reads the trace of a single frame to
 * see both order and number. Starting a job moves the clock, which is how the time budget gets
 * used up without real waiting.
 */
#include "frame/action/request/QZLVScheduler.h"
#include "runtime/Clock.h"
#include "tests/support/FrameworkTest.h"

namespace qz::test {
namespace {

using Result = QZRequest::Result;

/// Writes its hooks down; each start takes a millisecond.
class Job : public QZRequest {
    QZ_TYPE(Job, QZRequest, "Test.Job")

public:
    // Shared by all jobs, so the letters show the order across queues; Frame clears it before each
    // step.
    static inline std::string trace;

protected:
    void OnStart() override {
        trace += 's';
        Clock::Advance(0.001);
    }
    void OnUpdated() override { trace += 'u'; }
    void OnCompleted() override { trace += 'c'; }
};

// Its name ends in the same word as Job's, so both go into one queue.
class Namesake : public Job {
    QZ_TYPE(Namesake, Job, "Elsewhere.Job")
};

class Errand : public Job {
    QZ_TYPE(Errand, Job, "Test.Errand")
};

class OtherScheduler : public RequestScheduler<OtherScheduler> {
    QZ_TYPE(OtherScheduler, RequestScheduler<OtherScheduler>, "Test.OtherScheduler")
};

class Requests : public FrameworkTest {
protected:
    template <class T = Job>
    static std::shared_ptr<T> Send() {
        auto request = New<T>();
        request->SendRequest();
        return request;
    }
    std::string Frame() {
        Job::trace.clear();
        Step();
        return Job::trace;
    }
};

TEST_F(Requests, TheDefaultBudgetAllowsOneStartAFrameAndTenInFlight) {
    for (int i = 0; i < 30; ++i) Send();
    EXPECT_FALSE(QZLVScheduler::Working());
    // A start costs a millisecond and the budget is zero, so the frame ends there and the jobs in
    // flight get no update. In the eleventh frame ten are in flight, none may start, and all ten
    // are updated.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Frame(), "s");
    EXPECT_EQ(Frame(), std::string(10, 'u'));
    EXPECT_TRUE(QZLVScheduler::Working());
}

TEST_F(Requests, EachShortClassNameHasAQueueWithItsOwnLimit) {
    QZLVScheduler::SetAutoSlicingEnabled(false);
    QZLVScheduler::SetMaxRequests(1);
    const auto first = Send();
    // The limit is taken when a queue first appears: the Job queue keeps 1, while the Errand queue
    // gets 0, meaning no limit.
    QZLVScheduler::SetMaxRequests(0);
    const auto second = Send<Namesake>();
    const auto errands = {Send<Errand>(), Send<Errand>()};
    // The first job starts and updates, the namesake waits behind it, then both errands start and
    // update.
    EXPECT_EQ(Frame(), "sussuu");

    first->SetResult(Result::Failed, "no luck");
    second->Cancel();
    for (const auto& errand : errands) errand->SetResult(Result::Success);
    EXPECT_EQ(Frame(), "ccc");
    // The cancelled job had to wait for the slot; it then completes without ever starting.
    EXPECT_EQ(Frame(), "c");
    EXPECT_FALSE(QZLVScheduler::Working());
}

TEST_F(Requests, AnotherSchedulerHasItsOwnQueuesAndSettings) {
    for (int i = 0; i < 5; ++i) OtherScheduler::Enqueue(New<Job>());
    // Requests can be queued before any component exists, but none drives them yet.
    EXPECT_EQ(Frame(), "");
    engine::GameObject::Create()->AddComponent<OtherScheduler>()->maxUpdateTimeSlice = 0.0025f;
    // The third start brings the time to 0.003, past 0.0025, so the fourth waits.
    EXPECT_EQ(Frame(), "sss");
    EXPECT_EQ(QZLVScheduler::MaxUpdateTimeSlice(), 0);
}

TEST_F(Requests, HandlersRunOnceAndThoseAddedMeanwhileStay) {
    const auto request = New<Job>();
    request->completed += [](const std::shared_ptr<QZRequest>& self) {
        Job::trace += '1';
        self->completed += [](const auto&) { Job::trace += '2'; };
    };
    for (int i = 0; i < 3; ++i) request->Complete();
    // The first call runs and drops handler 1, which adds 2 for the second call; the third finds
    // none.
    EXPECT_EQ(Job::trace, "c1c2c");
}

// `resumed` is written after the wait, so it must outlive the coroutine.
Routine Await(Yield wait, int* resumed) {
    co_yield wait;
    ++*resumed;
}

TEST_F(Requests, CanBeAwaitedBeforeAndAfterTheyFinish) {
    int resumed = 0;
    const auto request = Send();
    const auto task = request->Task();
    system->StartCoroutine(Await(request, &resumed));
    system->StartCoroutine(Await(task, &resumed));
    Step(3);
    EXPECT_EQ(resumed, 0);

    request->SetResult(Result::Success);
    // Setting the result is not enough: the task completes when the scheduler handles the request
    // in the next frame.
    EXPECT_FALSE(request->Task()->IsCompleted());
    Step();
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(task->Result(), request);
    EXPECT_EQ(request->Task()->Result(), request);
    // Reset gives the request a new, unfinished task.
    request->Reset();
    EXPECT_FALSE(request->Task()->IsCompleted());
}

}  // namespace
}  // namespace qz::test
