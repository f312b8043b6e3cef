/*
 * Hands out room for frames in a ring: Reserve moves the write position on, and Complete follows
 * behind it as frames are sent.
 */
#include "frame/net/game/SendBuffer.h"

#include "runtime/Numeric.h"

namespace qz {
namespace {

constexpr int kFirstSize = 5120;

}  // namespace

ByteSegment SendBuffer::Reserve(int size) {
    InitBufferSize(size);
    return {sendBufferArray, std::exchange(sendBufferStream.Position, sendBufferStream.Position + size), size};
}

void SendBuffer::Complete(const ByteSegment& segment) {
    // A segment of a replaced array frees nothing in the present one, whose frames all still wait.
    completedPosition = segment.array == sendBufferArray ? segment.offset + segment.count : 0;
    if (completedPosition == wrapPosition_) completedPosition = wrapPosition_ = 0;
}

void SendBuffer::InitBufferSize(int size) {
    const int length = sendBufferArray ? CountOf(*sendBufferArray) : 0;
    const bool isWrapped = wrapPosition_ > 0;
    if (size <= (isWrapped ? completedPosition : length) - sendBufferStream.Position) return;

    const bool isIdle = !isWrapped && completedPosition == sendBufferStream.Position;
    if (isIdle && size <= length) {
        sendBufferStream.Position = completedPosition = 0;
    } else if (!isWrapped && size <= completedPosition) {
        // With 5120 bytes, position 5000 and 3000 completed, a frame of 200 does not fit in the
        // last 120. It goes to 0, and 5000 is kept as the wrap position until the frames before it
        // are sent.
        wrapPosition_ = std::exchange(sendBufferStream.Position, 0);
    } else {
        sendBufferArray = std::make_shared<Bytes>(std::max({kFirstSize, length, size}));
        sendBufferStream.Position = completedPosition = wrapPosition_ = 0;
    }
}

}  // namespace qz
