#pragma once

#include "runtime/Reflection.h"
#include "runtime/Routine.h"

namespace qz {

class RequestTask;

/// Work that is started and finished within a frame's time budget. A subclass does it in the hooks and ends it with
/// SetResult. A routine that yields the request waits until it is done. Main thread only.
class QZRequest : public Object, public Awaitable {
    QZ_TYPE(QZRequest, Object, "QZAction.QZRequest")

public:
    enum class Status { Wait, Processing, Complete };
    enum class Result { Default, Success, Failed, Cancelled };

    /// Each handler runs once, when the queue finishes the request, whatever the result.
    Event<const std::shared_ptr<QZRequest>&> completed;
    Result result = Result::Default;
    Status status = Status::Wait;
    /// From 0 to 1.
    float progress = 0;
    std::string error;

    bool isDone() const { return status == Status::Complete; }
    /// Completes together with the handlers, or at once when the request has been finished.
    std::shared_ptr<RequestTask> Task();

    /// Hands it to QZLVScheduler. A family of requests with a scheduler of its own overrides this.
    virtual void SendRequest();
    /// Result::Default puts it back to waiting.
    void SetResult(Result value, std::string msg = {});
    void Cancel() { SetResult(Result::Cancelled); }

    // The steps that its queue takes it through.
    void Start();
    /// False once it is done.
    bool Update();
    void Complete();

    virtual bool MoveNext() { return !isDone(); }
    virtual Value Current() const { return {}; }
    /// Forgets the handlers and makes it wait again.
    virtual void Reset();
    bool KeepWaiting() final { return MoveNext(); }

protected:
    virtual void OnStart() {}
    virtual void OnUpdated() {}
    virtual void OnCompleted() {}

private:
    /// Complete has been called since the last start.
    bool finished_ = false;
};

QZ_ENUM(QZRequest::Status, "QZAction.QZRequest.Status", Wait, Processing, Complete)
QZ_ENUM(QZRequest::Result, "QZAction.QZRequest.Result", Default, Success, Failed, Cancelled)

/// What a routine yields to wait until a request has been finished.
class RequestTask final : public Awaitable {
public:
    bool IsCompleted() const { return request_ != nullptr; }
    /// The request, once completed.
    const std::shared_ptr<QZRequest>& Result() const { return request_; }
    bool KeepWaiting() override { return !IsCompleted(); }

private:
    friend class QZRequest;

    std::shared_ptr<QZRequest> request_;
};

}  // namespace qz
