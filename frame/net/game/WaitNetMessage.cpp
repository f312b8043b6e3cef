/*
 * Listens for one event from construction on and calls the response as soon as it is published.
 * The routine polls KeepWaiting, which ends the wait after a message or the timeout and stops
 * listening.
 */
#include "frame/net/game/WaitNetMessage.h"

#include "engine/scene/Time.h"
#include "frame/core/log/Log.h"

namespace qz {

WaitNetMessageBase::WaitNetMessageBase(std::string typeName, Delegate<void(const Value&)> onResponse, Action onTimeout,
                                       float timeout)
    : typeName_(std::move(typeName)),
      onResponse_(std::move(onResponse)),
      onTimeout_(std::move(onTimeout)),
      timeout_(timeout),
      startTime_(engine::Time::Real()) {}

void WaitNetMessageBase::OnConstructed() {
    listener_ = this;
    EventCenter::instance().listen(typeName_, EventNotifyCallback(this, &WaitNetMessageBase::OnMessage), listener_);
}

void WaitNetMessageBase::OnMessage(const EventListArgs& args) {
    isOver_ = true;
    if (onResponse_) onResponse_(args[0]);
}

bool WaitNetMessageBase::KeepWaiting() {
    if (!isOver_ && engine::Time::Real() - startTime_ <= timeout_) return true;
    const auto self = Pin(this);
    StopListening();
    // A message has already set isOver_, so the warning and onTimeout_ are left to a real timeout.
    if (std::exchange(isOver_, true)) return false;
    Log::Warn("等待消息超时! （{0}）", typeName_);
    if (onTimeout_) onTimeout_();
    return false;
}

// A wait that is still open runs on to its timeout after this, and then calls onTimeout_.
void WaitNetMessageBase::Reset() {
    onResponse_ = nullptr;
    StopListening();
}

void WaitNetMessageBase::StopListening() {
    if (!listener_.IsNone()) EventCenter::instance().RemoveObserver(std::exchange(listener_, nullptr));
}

}  // namespace qz
