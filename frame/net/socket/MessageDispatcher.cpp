#include "frame/net/socket/MessageDispatcher.h"

#include "frame/net/socket/Session.h"

namespace qz {

void MessageDispatcher::Dispatch(Session& session, std::uint32_t opcode, Bytes& bytes, int offset, int length) {
    if (messageCallBack) messageCallBack(session.Id(), opcode, bytes, offset, length);
}

}  // namespace qz
