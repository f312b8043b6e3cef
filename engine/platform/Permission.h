#pragma once

#include <string>
#include <vector>

#include "runtime/Delegate.h"

namespace qz::engine {

/// Android's run-time permissions, asked of the player's Java class. This machine withholds none.
class Permission {
public:
    enum class Answer { Granted, Denied, DeniedForGood };
    /// Called once for each permission of a request.
    using Callback = Delegate<void(const std::string& permission, Answer answer)>;

    /// The Java method "hasPermission".
    static bool IsGranted(const std::string& permission);
    /// One system request: the Java method "requestPermissions", which is given the list and a Callback that any
    /// thread may call. `callback` runs on the main thread, in a later frame.
    static void Request(const std::vector<std::string>& permissions, Callback callback);
};

}  // namespace qz::engine
