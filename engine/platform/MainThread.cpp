/*
 * Tells the main thread from others and queues actions for it. Any thread may post; RunPosted
 * takes the whole queue and runs it in order.
 */
#include "engine/platform/MainThread.h"

#include <mutex>
#include <thread>

#include "engine/platform/Console.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

// Set during static initialisation, which runs on the thread that started the program.
const std::thread::id mainThread = std::this_thread::get_id();

struct Queue {
    std::mutex mutex;
    std::vector<Action> actions;
};

Queue& Posted() {
    static Immortal<Queue> queue;
    return *queue;
}

}  // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThread;
}

void MainThread::Post(Action action) {
    const std::scoped_lock lock(Posted().mutex);
    Posted().actions.push_back(std::move(action));
}

void MainThread::RunPosted() {
    std::unique_lock lock(Posted().mutex);
    const std::vector<Action> actions = std::exchange(Posted().actions, {});
    // Released before running, so an action may post another, which waits for the next RunPosted.
    lock.unlock();
    for (const Action& action : actions) Guarded(action);
}

}  // namespace qz::engine
