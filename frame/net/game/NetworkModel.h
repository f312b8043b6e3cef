#pragma once

#include <unordered_set>

#include "frame/core/model/QZModel.h"
#include "frame/net/game/MessageType.h"

namespace qz {

/// The ids of the game's messages, and the switches of its connections.
class NetworkModel : public QZModel {
    QZ_TYPE(NetworkModel, QZModel, "QZFrame.NetworkModel")

public:
    /// An id stands for its 16-bit pattern: -2 travels as 0xFFFE.
    using MessageTable = OrderedMap<std::int16_t, MessageType>;
    using MessageTypeSet = std::unordered_set<MessageType>;

    /// An id keeps its first type. A known type under another id throws ArgumentException, after the entries before it.
    void AddMessage(const MessageTable& table);
    void RegistMessage(const MessageTable& table, MessageTypeSet logIgnore = {});
    /// Removes the table's ids, each with the type that it is registered for.
    void RemoveMessage(const MessageTable& table);

    MessageTable IdToTypeMap;
    OrderedMap<MessageType, std::int16_t> TypeToIdMap;
    /// For the game's own message log.
    MessageTypeSet LogIgnore;
    /// Ids that may arrive without a registered type and are then dropped without an error.
    std::unordered_set<int> LogIgnoreByMsgId;
    std::string loginUuid;

    /// A connection copies these when it is first used.
    bool isAutoReconnect = false;
    bool isEncrypt = false;
    std::string encryptKey;
};

}  // namespace qz
