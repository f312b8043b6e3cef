/*
 * Keeps one map from scene objects to their nodes. getNode fills it on demand and registers a
 * callback that, on destruction, drops the entry and retires the node. cleanupAllNodes does the
 * same for all entries at once.
 */
#include "frame/action/node/GObjectUtils.h"

#include "frame/core/component/DestroyListener.h"
#include "runtime/Immortal.h"
#include "runtime/OrderedMap.h"

namespace qz {
namespace {

using NodeMap = OrderedMap<Ref<engine::GameObject>, std::shared_ptr<CCNode>>;

NodeMap& Nodes() {
    static Immortal<NodeMap> mMapObjNode;
    return *mMapObjNode;
}

void Retire(const std::shared_ptr<CCNode>& node) {
    // Ends the work first, while the node is still bound, and only then resets its state.
    node->Cleanup();
    node->CombineGameObject(nullptr);
}

}  // namespace

std::shared_ptr<CCNode> GObjectUtils::getNode(const Ref<engine::GameObject>& obj) {
    if (auto known = getNodeNoCreate(obj)) return known;
    const auto node = New<CCNode>();
    node->CombineGameObject(obj);
    // The callback holds the node weakly, so that it does not prolong its life. It locks the node
    // before clearObj, as the map may own the last strong reference.
    onDestroy(obj, [obj, weakNode = Ref<CCNode>(node)] {
        const auto remaining = weakNode.Lock();
        clearObj(obj);
        if (remaining) Retire(remaining);
    });
    // Comes last, so an exception while binding or registering leaves no entry behind.
    Nodes().Add(obj, node);
    return node;
}

std::shared_ptr<CCNode> GObjectUtils::getNodeNoCreate(const Ref<engine::GameObject>& obj) {
    return Nodes().GetOr(obj);
}

void GObjectUtils::clearObj(const Ref<engine::GameObject>& obj) {
    Nodes().Remove(obj);
}

void GObjectUtils::onDestroy(const Ref<engine::GameObject>& obj, const Action& callback) {
    DestroyListener::ListenerDestroy(obj, callback);
}

void GObjectUtils::cleanupAllNodes() {
    // The map is emptied before the loop, so code that touches it while a node retires cannot
    // disturb the iteration.
    for (const auto& [obj, node] : std::exchange(Nodes(), {})) Retire(node);
}

}  // namespace qz
