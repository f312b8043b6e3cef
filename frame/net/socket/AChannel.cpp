/*
 * Ends a channel once and raises only its first error, while Error goes on taking each later code.
 */
#include "frame/net/socket/AChannel.h"

#include "frame/net/socket/AService.h"

namespace qz {

void AChannel::Dispose() {
    if (IsDisposed()) return;
    // The service may hold the last reference, and Remove drops it.
    const auto self = Pin(this);
    QZObject::Dispose();
    ErrorCallback.Clear();
    ReadCallback.Clear();
    SendCallback.Clear();
    if (service_) service_->Remove(Id());
}

void AChannel::OnError(int code) {
    Error = code;
    if (IsDisposed() || std::exchange(hasFailed_, true)) return;
    ErrorCallback(*this, code);
}

}  // namespace qz
