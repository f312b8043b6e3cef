#pragma once

#include "runtime/Reflection.h"
#include "runtime/io/Bytes.h"

namespace qz {

class Session;

/// Receives the messages of sessions. The bytes are the channel's buffer: valid until the call returns.
class IMessageDispatcher {
    QZ_INTERFACE(IMessageDispatcher, "QZFrame.IMessageDispatcher")

    virtual void Dispatch(Session& session, std::uint32_t opcode, Bytes& bytes, int offset, int length) = 0;
};

using MessageCallBack =
    Delegate<void(std::int64_t sessionId, std::uint32_t opcode, Bytes& bytes, int offset, int length)>;

/// Hands each message to a callback, if it has one.
class MessageDispatcher : public Object, public IMessageDispatcher {
    QZ_TYPE(MessageDispatcher, Object, "QZFrame.MessageDispatcher", IMessageDispatcher)

public:
    explicit MessageDispatcher(MessageCallBack callback = nullptr) : messageCallBack(std::move(callback)) {}

    void Dispatch(Session& session, std::uint32_t opcode, Bytes& bytes, int offset, int length) override;

    MessageCallBack messageCallBack;
};

}  // namespace qz
