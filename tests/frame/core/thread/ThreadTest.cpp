/*
 * Runs task pools and a single proxy thread, and checks order, counts and wake-ups. Ending
 * collects what a pool reports from its own threads and hands it to the test thread, which blocks
 * in Wait. Promises and futures fix the moments at which the tests look at shared state, so the
 * counts do not depend on timing. An Ending has to outlive the reports, since its callback keeps a
 * pointer to it.
 */
#include <future>

#include "frame/core/thread/MultiThread.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using testing::ElementsAre;

/// Waits for the end that a pool reports from one of its threads.
class Ending {
public:
    MultiThread::CountCallback Callback() {
        return [this](int finished, int all) {
            const std::scoped_lock lock(mutex_);
            ends_.emplace_back(finished, all);
            // A promise can be set only once and throws the second time, so further ends are just
            // recorded for the comparison.
            if (ends_.size() == 1) ended_.set_value();
        };
    }
    /// The ends reported, once the first has come and the others have had time to follow.
    std::vector<std::pair<int, int>> Wait() {
        // The future can be taken only once, so Wait may be called once per object.
        ended_.get_future().wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::scoped_lock lock(mutex_);
        return ends_;
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<int, int>> ends_;
    std::promise<void> ended_;
};

using Threads = test::EngineTest;

TEST_F(Threads, OneWorkerRunsTheTasksInTheirOrder) {
    const auto pool = New<MultiThread>();
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) pool->addTask([&order, i] { order.push_back(i); });
    // An empty task is not accepted, so the count stays at 5.
    pool->addTask(std::shared_ptr<ITask>());
    EXPECT_EQ(pool->getTaskList().count(), 5);
    Ending ending;
    pool->start(1, nullptr, ending.Callback());
    EXPECT_THAT(ending.Wait(), ElementsAre(std::pair(5, 5)));
    // The plain vector needs no lock: a single worker fills it, and it is read only after the end
    // has been reported.
    EXPECT_THAT(order, ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(Threads, TheLastOfManyWorkersReportsTheEndOnceAfterEveryTask) {
    const auto pool = New<MultiThread>();
    std::atomic<int> done = 0;
    std::atomic<int> progressCalls = 0;
    for (int i = 0; i < 2; ++i) {
        pool->addTask([&] {
            // The sleep keeps the two tasks running while the idle workers find the list empty and
            // leave; none of those may report the end.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++done;
        });
    }
    Ending ending;
    pool->start(4, [&](int, int all) { progressCalls += all == 2; }, ending.Callback());
    EXPECT_THAT(ending.Wait(), ElementsAre(std::pair(2, 2)));
    EXPECT_EQ(done, 2);
    // Each of the four asks once before leaving, and the two that took a task once more.
    EXPECT_EQ(progressCalls, 6);
}

TEST_F(Threads, ClearingDropsOnlyWhatWaits) {
    std::promise<void> running, release;
    const auto blocker = New<MultiThread>();
    blocker->addTask([&] {
        running.set_value();
        release.get_future().wait();
    });
    blocker->addTask([] {});
    blocker->addTask([] {});
    Ending ending;
    blocker->start(1, nullptr, ending.Callback());
    // Waits until the worker has taken the first task, so that exactly two are waiting below.
    running.get_future().wait();
    TaskList& list = blocker->getTaskList();
    EXPECT_EQ(list.count(), 2);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.getRunningTaskCount(), 1);
    release.set_value();
    // The total shrinks with the cleared tasks, from 3 to 1, so the end still shows all tasks as
    // finished.
    EXPECT_THAT(ending.Wait(), ElementsAre(std::pair(1, 1)));
    EXPECT_EQ(list.getFinishCount(), 1);
}

TEST_F(Threads, ANotificationWaitsForItsWaiter) {
    const auto thread = New<ProxyThread>();
    // A notification without a waiter is kept, so the wait that follows returns at once. That wait
    // uses it up, and the next one lasts its full 30 milliseconds.
    thread->notify();
    thread->wait();
    const auto start = std::chrono::steady_clock::now();
    thread->wait(30);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));

    std::promise<int> ran;
    thread->runAction = [&] {
        thread->wait();
        ran.set_value(thread->ThreadID);
    };
    thread->start();
    // The thread is still active here because its action cannot end before the notification below,
    // which counts whether it comes before or after the wait.
    EXPECT_TRUE(thread->isActive);
    EXPECT_NE(thread->ThreadID, 0);
    thread->notify();
    EXPECT_EQ(ran.get_future().get(), thread->ThreadID);
}

}  // namespace
}  // namespace qz
