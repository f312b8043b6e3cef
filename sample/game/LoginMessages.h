#pragma once

#include "frame/net/game/NetworkModel.h"
#include "sample/game/Login.pb.h"

namespace game {

/// The ids under which the login messages travel. The game server uses the same ones.
inline const qz::NetworkModel::MessageTable& LoginMessages() {
    static const qz::NetworkModel::MessageTable table = [] {
        qz::NetworkModel::MessageTable ids;
        ids.Add(1, qz::MessageType::Of<LoginRequest>());
        ids.Add(2, qz::MessageType::Of<LoginReply>());
        return ids;
    }();
    return table;
}

}  // namespace game
