/*
 * Runs an action on a new node tied to a game object. The node goes on the owner's release list
 * first, in either mode; without `keepsNode`, the action is wrapped in a sequence whose last step
 * disposes of the node and takes it off that list.
 */
#include "frame/action/actions/CallActions.h"
#include "frame/action/composite/CCSequence.h"
#include "frame/action/node/CCNodeRGBA.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {
namespace {

template <class Node>
std::shared_ptr<Node> RunOnNewNode(QZBehaviour& owner, const Ref<engine::GameObject>& object, FiniteAction action,
                                   bool keepsNode) {
    const auto node = New<Node>();
    owner.addToReleaseListAndRetain(node);
    node->CombineGameObject(object);
    node->StopAllActions();
    if (!keepsNode) {
        // The node is captured as a plain pointer, so its own action does not keep it alive; the
        // owner is tested because it may be gone by then.
        const Action release = {node.get(), [owner = Ref(&owner), node = node.get()] {
                                    node->Dispose();
                                    if (owner) owner->removeFromReleaseListAndRelease(node);
                                }};
        action = New<CCSequence>(std::move(action), New<CCCallFunc>(release));
    }
    node->RunAction(std::move(action));
    return node;
}

}  // namespace

std::shared_ptr<CCNode> QZBehaviour::RunAction(const Ref<engine::GameObject>& obj, FiniteAction ccAction, bool isloop) {
    return RunOnNewNode<CCNode>(*this, obj, std::move(ccAction), isloop);
}

std::shared_ptr<CCNodeRGBA> QZBehaviour::RunActionRGBA(const Ref<engine::GameObject>& obj, FiniteAction ccAction,
                                                       bool isloop) {
    return RunOnNewNode<CCNodeRGBA>(*this, obj, std::move(ccAction), isloop);
}

}  // namespace qz
