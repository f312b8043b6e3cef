#pragma once

#include "frame/core/object/QZObject.h"
#include "frame/net/socket/ErrorCode.h"
#include "runtime/io/Bytes.h"

namespace qz {

class AService;

/// A part of an array, which it keeps alive.
struct ByteSegment {
    std::shared_ptr<Bytes> array;
    int offset = 0;
    int count = 0;
};

/// One received message at the start of the channel's buffer, which the receiver may change. Valid until the call
/// returns.
struct MessageStream {
    Bytes& buffer;
    int length;
};

/// One connection that carries whole messages. Main thread only, callbacks included.
class AChannel : public QZObject {
    QZ_TYPE(AChannel, QZObject, "QZFrame.AChannel")

public:
    using ErrorEvent = Event<AChannel&, int>;

    explicit AChannel(Ref<AService> service) : service_(std::move(service)) {}

    /// The service that made it.
    const Ref<AService>& Service() const { return service_; }

    virtual void Start() = 0;
    /// The bytes are not copied: leave them alone until SendCallback has named the segment.
    virtual void Send(ByteSegment segment) = 0;
    /// Also takes the channel out of its service. Nothing is raised afterwards.
    void Dispose() override;

    /// The last ErrorCode.
    int Error = ErrorCode::ERR_Success;
    /// Raised for the first error only.
    ErrorEvent ErrorCallback;
    Event<const MessageStream&> ReadCallback;
    Event<const ByteSegment&> SendCallback;

protected:
    void OnError(int code);
    void OnRead(const MessageStream& stream) { ReadCallback(stream); }
    void OnSendCallback(const ByteSegment& segment) { SendCallback(segment); }

private:
    Ref<AService> service_;
    bool hasFailed_ = false;
};

}  // namespace qz
