#include "frame/net/socket/WChannel.h"

#include "frame/core/log/Log.h"
#include "frame/core/util/ByteHelper.h"
#include "frame/net/socket/AService.h"
#include "runtime/Numeric.h"

namespace qz {
namespace {

constexpr int kFirstBufferSize = 5120;

}  // namespace

using engine::WebSocket;

WChannel::WChannel(std::unique_ptr<WebSocket> socket, Ref<AService> service)
    : AChannel(std::move(service)), webSocket(std::move(socket)) {}

void WChannel::ConnectAsync(const std::string& url) {
    if (IsDisposed()) return;
    webSocket->Connect(url, cancellationTokenSource.get_token(),
                       [self = Shared(this), url](const Failure& failure) { self->OnConnected(url, failure); });
}

void WChannel::OnConnected(const std::string& url, Failure failure) {
    if (!failure) {
        try {
            isConnected = true;
            Start();
            if (const auto service = Service().Lock()) service->OnChannelConnected(*this);
            return;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    Log::Error("[WChannel] ConnectAsync:" + *failure + " url:" + url + " @" + ToString());
    OnError(ErrorCode::ERR_WebsocketConnectError);
}

void WChannel::Start() {
    if (!isConnected) return;
    StartRecv();
    StartSend();
}

void WChannel::Send(ByteSegment segment) {
    if (!segment.array) throw ArgumentNullException("segment");
    sendQueue.push_back(std::move(segment));
    if (isConnected) StartSend();
}

void WChannel::Dispose() {
    if (IsDisposed()) return;
    const auto self = Pin(this);
    AChannel::Dispose();
    // The socket goes before the stop request, which would drop the connection even while the application quits,
    // when the socket closes it with a close frame instead.
    webSocket.reset();
    cancellationTokenSource.request_stop();
    sendQueue.clear();
}

void WChannel::StartSend() {
    if (!IsDisposed() && !isSending) SendNext();
}

void WChannel::SendNext() {
    isSending = !sendQueue.empty();
    if (!isSending) return;
    const ByteSegment segment = std::move(sendQueue.front());
    sendQueue.pop_front();
    const WebSocket::Completion done = [self = Shared(this), segment](const Failure& failure) {
        self->OnSent(segment, failure);
    };
    try {
        webSocket->Send(Slice(*segment.array, segment.offset, segment.count), done);
    } catch (const std::exception& error) {
        done(error.what());
    }
}

void WChannel::OnSent(const ByteSegment& segment, const Failure& failure) {
    if (failure) {
        Log::Error("WChannel SendAsync ERROR:" + *failure + "@" + ToString());
        return OnError(ErrorCode::ERR_WebsocketSendError);
    }
    try {
        OnSendCallback(segment);
    } catch (const std::exception& error) {
        Log::Error("WChannel StartSend ERROR:{0}@{1}", error.what(), ToString());
    }
    if (!IsDisposed()) SendNext();
}

void WChannel::StartRecv() {
    if (IsDisposed() || !receiveBuffer_.empty()) return;
    receiveBuffer_.resize(kFirstBufferSize);
    ReceiveNext();
}

void WChannel::ReceiveNext() {
    const int room = std::min(CountOf(receiveBuffer_), kMessageLimit) - receivedCount_;
    webSocket->Receive(MutableSlice(receiveBuffer_, receivedCount_, room), {Shared(this), &WChannel::OnReceived});
}

void WChannel::OnReceived(const Failure& failure, const WebSocket::Fragment& fragment) {
    if (IsDisposed()) return;
    if (failure) return FailReceiving(*failure);
    try {
        TakeFragment(fragment);
    } catch (const std::exception& error) {
        FailReceiving(error.what());
    }
}

void WChannel::TakeFragment(const WebSocket::Fragment& fragment) {
    if (fragment.isClose) return OnError(ErrorCode::ERR_WebsocketPeerReset);
    receivedCount_ += fragment.count;
    if (receivedCount_ >= kMessageLimit) return RefuseMessage();
    if (receivedCount_ == CountOf(receiveBuffer_)) receiveBuffer_.resize(2 * receiveBuffer_.size());
    if (fragment.endOfMessage) OnRead({receiveBuffer_, std::exchange(receivedCount_, 0)});
    if (!IsDisposed()) ReceiveNext();
}

void WChannel::RefuseMessage() {
    webSocket->Close(WebSocket::kMessageTooBig, Format("message too big: {0}", receivedCount_),
                     [self = Shared(this)](const Failure&) { self->OnError(ErrorCode::ERR_WebsocketMessageTooBig); });
}

void WChannel::FailReceiving(const std::string& reason) {
    Log::Error("WChannel StartRecv ERROR:" + reason + "@" + ToString());
    OnError(ErrorCode::ERR_WebsocketRecvError);
}

}  // namespace qz
