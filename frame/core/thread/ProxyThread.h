#pragma once

#include <atomic>
#include <condition_variable>

#include "frame/core/thread/TaskList.h"
#include "runtime/Reflection.h"

namespace qz {

enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

/// One background thread: it calls run(), then `runAction`, then drains its own task list.
/// The thread keeps this object alive, and never delays the end of the process.
class ProxyThread : public Object {
    QZ_TYPE(ProxyThread, Object, "QZFrame.ProxyThread")

public:
    /// Set before start().
    Action runAction;
    int TagID = 0;
    std::string TagName;
    /// The system's id of the thread, known when start() returns.
    std::atomic<int> ThreadID = 0;
    std::atomic<bool> isActive = false;

    /// Raising it above Normal needs rights that the process may lack; the thread then runs as Normal.
    virtual void setPriority(ThreadPriority priority);
    /// Does nothing while the thread is active.
    virtual void start();
    /// Ends the thread after its current task, and wakes it if it waits.
    virtual void abort();
    /// Only marks it inactive: the thread is not interrupted.
    virtual void stop();

    /// Block until notify(). One notification releases one wait, also a later one.
    virtual void wait();
    virtual void wait(int millisecondsTimeout);
    virtual void notify();
    virtual void run() {}

    TaskList& getTaskList() { return taskList; }
    static void ThreadProc(const std::shared_ptr<ProxyThread>& obj);

private:
    void ApplyPriority() const;

    TaskList taskList;
    std::atomic<int> threadPriority = -1;
    std::atomic<bool> aborted_ = false;
    std::mutex signalMutex_;
    std::condition_variable signalEvent;
    bool signalled_ = false;
};

}  // namespace qz
