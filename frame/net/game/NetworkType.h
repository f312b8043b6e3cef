#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// Which game server a connection goes to.
enum class NetworkType { Main, Chat };
QZ_ENUM(NetworkType, "QZFrame.NetworkType", Main, Chat)

enum class NetworkStatus { None, Connecting, Connected };
QZ_ENUM(NetworkStatus, "QZFrame.NetworkStatus", None, Connecting, Connected)

}  // namespace qz
