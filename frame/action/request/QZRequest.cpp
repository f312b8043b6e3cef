/*
 * Takes a request from waiting to finished. Its queue calls Start, then Update until that returns
 * false, then Complete, which runs the handlers. SetResult only records the outcome, so handlers
 * wait until the queue comes round.
 */
#include "frame/action/request/QZRequest.h"

#include "frame/action/request/QZLVScheduler.h"

namespace qz {

std::shared_ptr<RequestTask> QZRequest::Task() {
    auto task = std::make_shared<RequestTask>();
    if (finished_ && isDone()) {
        task->request_ = Shared(this);
        return task;
    }
    // Held weakly, so a pending request does not keep a task alive that nobody waits on.
    completed += [weakTask = std::weak_ptr(task)](const std::shared_ptr<QZRequest>& request) {
        if (const auto waiting = weakTask.lock()) waiting->request_ = request;
    };
    return task;
}

void QZRequest::SendRequest() {
    QZLVScheduler::Enqueue(Shared(this));
}

void QZRequest::SetResult(Result value, std::string msg) {
    progress = 1;
    result = value;
    status = value == Result::Default ? Status::Wait : Status::Complete;
    error = std::move(msg);
}

void QZRequest::Start() {
    // A request cancelled while it waits skips OnStart, but its queue still completes it.
    if (status != Status::Wait) return;
    status = Status::Processing;
    finished_ = false;
    OnStart();
}

bool QZRequest::Update() {
    if (isDone()) return false;
    OnUpdated();
    return true;
}

void QZRequest::Complete() {
    const auto self = Shared(this);
    OnCompleted();
    finished_ = true;
    const auto handlers = completed;
    handlers(self);
    handlers.ForEach([this](const auto& handler) { completed -= handler; });
}

void QZRequest::Reset() {
    completed.Clear();
    status = Status::Wait;
    finished_ = false;
}

}  // namespace qz
