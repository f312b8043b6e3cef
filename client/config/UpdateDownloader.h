#pragma once

#include "frame/core/model/Observable.h"

namespace qz {

class CCNode;

/// One run of an update. It observes the model that holds the progress, reports the end once, and is then disposed;
/// it still answers questions about the model's state.
class UpdateDownloader : public Object, public Observer {
    QZ_TYPE(UpdateDownloader, Object, "QZClient.UpdateDownloader", Observer)

public:
    using Callback = Delegate<void(bool)>;

    /// Each callback runs after the class's own handler of that event.
    virtual void Init(Callback onComplete, Callback onResponse, Action onErrorCall);
    virtual void StartUpdate();

    /// Without a response within 5 s, the error is reported.
    virtual void StartTimeOutTimer();
    virtual void StopTimeOutTimer();
    /// Reports the first response.
    virtual void notifyResponse();
    void updateSelf(const ObserverParam& data) override;

    virtual bool isSuccessCompleted() const { return false; }
    virtual bool isErrorCompleted() const { return false; }
    virtual bool isDownloading() const { return false; }

    bool IsDisposed() const override { return isDisposed_; }
    void Dispose() override;
    virtual std::string ToStructString() const { return ToString() + (isDisposed_ ? "" : "(false)"); }

protected:
    void OnConstructed() override { Init(nullptr, nullptr, nullptr); }
    virtual void onUpdateResponse(bool /*isUpdate*/) {}
    virtual void onUpdateComplete(bool /*changed*/) {}
    virtual void onError() {}

    Event<bool> OnResponse;
    Event<bool> OnComplete;
    Event<> OnErrorCall;
    bool isDisposed_ = false;

private:
    std::shared_ptr<CCNode> timeOutTimer;
};

/// A name that game code may refer to.
class UpdateAdapter {};

}  // namespace qz
