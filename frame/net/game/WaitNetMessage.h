#pragma once

#include "frame/net/game/MessageType.h"
#include "runtime/Routine.h"

namespace qz {

/// The part of a WaitNetMessage that does not depend on the type of its message.
class WaitNetMessageBase : public Object, public Awaitable {
    QZ_TYPE(WaitNetMessageBase, Object, "QZFrame.WaitNetMessageBase")

public:
    ~WaitNetMessageBase() override { StopListening(); }

    bool KeepWaiting() override;
    /// Drops the response callback and stops listening.
    void Reset();
    /// The event centre must not keep the wait of a stopped routine alive.
    bool IsHeldWeakly() const override { return true; }

protected:
    WaitNetMessageBase(std::string typeName, Delegate<void(const Value&)> onResponse, Action onTimeout, float timeout);
    void OnConstructed() override;

private:
    void OnMessage(const EventListArgs& args);
    void StopListening();

    std::string typeName_;
    Delegate<void(const Value&)> onResponse_;
    Action onTimeout_;
    float timeout_;
    double startTime_;
    /// Its identity in the event centre, while it listens.
    Ref<Object> listener_;
    bool isOver_ = false;
};

/// Waits until a T is published on the event centre, or for `timeout` real seconds. It listens from its creation
/// until the wait ends or is dropped. Either callback may be empty.
///
///     co_yield New<WaitNetMessage<LoginReply>>(onReply, onTimeout, 5.f);
template <class T>
class WaitNetMessage : public WaitNetMessageBase {
public:
    WaitNetMessage(Delegate<void(std::shared_ptr<T>)> onResponse, Action onTimeout, float timeout)
        : WaitNetMessageBase(
              TypedEvent<T>::Name(),
              [onResponse](const Value& message) {
                  if (onResponse) onResponse(TypedEvent<T>::Unpack(message));
              },
              std::move(onTimeout), timeout) {}
};

}  // namespace qz
