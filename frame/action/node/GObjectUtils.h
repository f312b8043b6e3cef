#pragma once

#include "frame/action/node/CCNode.h"

namespace qz {

/// The one shared node of each scene object. It is cleaned up and unbound when the object is destroyed.
class GObjectUtils {
public:
    /// Made and bound on the first request. Throws NullReferenceException unless the object is live.
    static std::shared_ptr<CCNode> getNode(const Ref<engine::GameObject>& obj);
    static std::shared_ptr<CCNode> getNodeNoCreate(const Ref<engine::GameObject>& obj);
    /// Forgets the object's node, whose actions and timers go on.
    static void clearObj(const Ref<engine::GameObject>& obj);
    static void onDestroy(const Ref<engine::GameObject>& obj, const Action& callback);
    static void cleanupAllNodes();
};

}  // namespace qz
