#pragma once

#include "frame/net/game/NetworkModel.h"
#include "game.pb.h"

namespace game {

/// The ids under which the login messages travel, as the game server's description of them gives them.
inline const qz::NetworkModel::MessageTable& LoginMessages() {
    static const qz::NetworkModel::MessageTable table = [] {
        qz::NetworkModel::MessageTable ids;
        ids.Add(1, qz::MessageType::Of<sample::LoginRequest>());
        ids.Add(2, qz::MessageType::Of<sample::LoginReply>());
        return ids;
    }();
    return table;
}

}  // namespace game
