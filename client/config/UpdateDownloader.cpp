#include "client/config/UpdateDownloader.h"

#include "frame/action/node/CCNode.h"

namespace qz {
namespace {

constexpr float kResponseSeconds = 5;

template <class... Args>
void Replace(Event<Args...>& event, typename Event<Args...>::Listener own, typename Event<Args...>::Listener given) {
    event.Clear();
    event += std::move(own);
    event += std::move(given);
}

}  // namespace

void UpdateDownloader::Init(Callback onComplete, Callback onResponse, Action onErrorCall) {
    isDisposed_ = false;
    Replace(OnResponse, {this, &UpdateDownloader::onUpdateResponse}, std::move(onResponse));
    Replace(OnComplete, {this, &UpdateDownloader::onUpdateComplete}, std::move(onComplete));
    Replace(OnErrorCall, {this, &UpdateDownloader::onError}, std::move(onErrorCall));
}

void UpdateDownloader::StartUpdate() {
    StartTimeOutTimer();
}

void UpdateDownloader::StartTimeOutTimer() {
    if (isDisposed_) return;
    StopTimeOutTimer();
    timeOutTimer = New<CCNode>();
    timeOutTimer->ScheduleOnce({this, [this](float) { OnErrorCall(); }}, kResponseSeconds);
}

void UpdateDownloader::StopTimeOutTimer() {
    if (const auto timer = std::exchange(timeOutTimer, nullptr)) timer->UnscheduleAllSelectors();
}

void UpdateDownloader::notifyResponse() {
    if (isDisposed_ || !OnResponse) return;
    StopTimeOutTimer();
    std::exchange(OnResponse, {})(true);
}

void UpdateDownloader::updateSelf(const ObserverParam&) {
    if (isDisposed_) return;
    const bool succeeded = isSuccessCompleted();
    if (!succeeded && !isErrorCompleted()) return;
    // Disposed first, so that a callback which changes the model or starts the next run meets no second report.
    const auto self = Shared(this);
    const Event<bool> complete = OnComplete;
    const Event<> error = OnErrorCall;
    Dispose();
    succeeded ? complete(true) : error();
}

void UpdateDownloader::Dispose() {
    if (std::exchange(isDisposed_, true)) return;
    StopTimeOutTimer();
    OnResponse.Clear();
    OnComplete.Clear();
    OnErrorCall.Clear();
}

}  // namespace qz
