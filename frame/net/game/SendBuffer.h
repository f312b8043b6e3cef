#pragma once

#include "frame/net/socket/AChannel.h"

namespace qz {

/// The room for the frames of one session that wait to be sent: one array, used as a ring, and replaced when the
/// waiting frames leave no room in it. Every reserved segment must be completed, in order.
class SendBuffer {
public:
    ByteSegment Reserve(int size);
    void Complete(const ByteSegment& segment);

private:
    /// Moves the write position to `size` free bytes.
    void InitBufferSize(int size);

    std::shared_ptr<Bytes> sendBufferArray;
    /// Writes into the array: the next frame goes at its position.
    struct {
        int Position = 0;
    } sendBufferStream;
    /// Where the sent frames end and the waiting ones begin.
    int completedPosition = 0;
    /// While frames wait on both sides of a wrap, where the older ones end; else 0.
    int wrapPosition_ = 0;
};

}  // namespace qz
