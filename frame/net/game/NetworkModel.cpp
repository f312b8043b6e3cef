/*
 * Keeps IdToTypeMap, used for receiving, and TypeToIdMap, used for sending, as inverses of each
 * other, so a change to one must be made in the other.
 */
#include "frame/net/game/NetworkModel.h"

namespace qz {

void NetworkModel::AddMessage(const MessageTable& table) {
    for (const auto& [id, type] : table) {
        if (IdToTypeMap.Contains(id)) continue;
        // Tried first, so a refused entry changes neither map.
        if (!TypeToIdMap.TryAdd(type, id)) throw ArgumentException(type.FullName() + " already has a message id");
        IdToTypeMap.Add(id, type);
    }
}

void NetworkModel::RegistMessage(const MessageTable& table, MessageTypeSet logIgnore) {
    AddMessage(table);
    LogIgnore = std::move(logIgnore);
}

void NetworkModel::RemoveMessage(const MessageTable& table) {
    for (const std::int16_t id : table.Keys()) {
        // The pointer leads into IdToTypeMap, so it must be used before the id is removed.
        if (const MessageType* type = IdToTypeMap.Find(id)) TypeToIdMap.Remove(*type);
        IdToTypeMap.Remove(id);
    }
}

}  // namespace qz
