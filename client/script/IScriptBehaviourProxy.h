#pragma once

#include "engine/physics/PhysicsMessages.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/events/EventData.h"

namespace qz {

class AnimatorEventDispatcher;

/// What the game's code implements to stand for one script on a scene object. The binder and the notifiers call
/// these with the engine's arguments as they are; each does nothing unless it is overridden. Main thread only.
class IScriptBehaviourProxy {
    QZ_INTERFACE(IScriptBehaviourProxy, "QZClient.IScriptBehaviourProxy")

    /// The script object.
    virtual std::shared_ptr<Object> GetScriptHandle() { return nullptr; }
    virtual void HandleCreated() {}
    virtual void HandleEnabled() {}
    virtual void HandleStarted() {}
    virtual void HandleDisabled() {}
    virtual void HandleDestroyed() {}
    virtual void UpdateInEditor() {}
    virtual void OnPooledAlloc(const Ref<engine::Component>& /*spawner*/) {}
    virtual void OnPooledGet() {}
    virtual void OnPooledRelease() {}
    virtual void HandleFrame() {}
    virtual void HandleFixedStep() {}
    virtual void HandleLateFrame() {}
    virtual void OnKeyFrameI(int /*value*/) {}
    virtual void OnKeyFrameS(const std::string& /*value*/) {}
    virtual void OnAnimatorStateEnter(AnimatorEventDispatcher& /*dispatcher*/, int /*stateHash*/, float /*speed*/) {}
    virtual void OnAnimatorStateExit(AnimatorEventDispatcher& /*dispatcher*/, int /*stateHash*/) {}
    virtual void HandlePointerClick(engine::PointerEventData& /*event*/) {}
    virtual void HandlePointerDown(engine::PointerEventData& /*event*/) {}
    virtual void HandlePointerUp(engine::PointerEventData& /*event*/) {}
    virtual void HandlePointerEnter(engine::PointerEventData& /*event*/) {}
    virtual void HandlePointerExit(engine::PointerEventData& /*event*/) {}
    virtual void HandleScroll(engine::PointerEventData& /*event*/) {}
    virtual void HandleInitializePotentialDrag(engine::PointerEventData& /*event*/) {}
    virtual void HandleBeginDrag(engine::PointerEventData& /*event*/) {}
    virtual void HandleDrag(engine::PointerEventData& /*event*/) {}
    virtual void HandleDrop(engine::PointerEventData& /*event*/) {}
    virtual void HandleEndDrag(engine::PointerEventData& /*event*/) {}
    virtual void HandleMove(engine::AxisEventData& /*event*/) {}
    virtual void HandleCancel(engine::BaseEventData& /*event*/) {}
    virtual void HandleDeselect(engine::BaseEventData& /*event*/) {}
    virtual void HandleSelect(engine::BaseEventData& /*event*/) {}
    virtual void HandleSubmit(engine::BaseEventData& /*event*/) {}
    virtual void HandleUpdateSelected(engine::BaseEventData& /*event*/) {}
    virtual void HandleMouseDown() {}
    virtual void HandleMouseDrag() {}
    virtual void HandleMouseEnter() {}
    virtual void HandleMouseExit() {}
    virtual void HandleMouseOver() {}
    virtual void HandleMouseUp() {}
    virtual void HandleMouseUpAsButton() {}
    virtual void HandleCollisionEnter(const engine::Collision& /*collision*/) {}
    virtual void HandleCollisionExit(const engine::Collision& /*collision*/) {}
    virtual void HandleCollisionStay(const engine::Collision& /*collision*/) {}
    virtual void HandleTriggerEnter(const Ref<engine::Collider>& /*other*/) {}
    virtual void HandleTriggerExit(const Ref<engine::Collider>& /*other*/) {}
    virtual void HandleTriggerStay(const Ref<engine::Collider>& /*other*/) {}
    virtual void HandleCollisionStay2D(const engine::Collision2D& /*collision*/) {}
    virtual void HandleCollisionEnter2D(const engine::Collision2D& /*collision*/) {}
    virtual void HandleCollisionExit2D(const engine::Collision2D& /*collision*/) {}
    virtual void HandleTriggerEnter2D(const Ref<engine::Collider2D>& /*other*/) {}
    virtual void HandleTriggerExit2D(const Ref<engine::Collider2D>& /*other*/) {}
    virtual void HandleTriggerStay2D(const Ref<engine::Collider2D>& /*other*/) {}
    virtual void HandleJointBreak(float /*breakForce*/) {}
    virtual void HandleDrawGizmos() {}
    virtual void HandleDrawGizmosSelected() {}
    virtual void HandleGUI() {}
    virtual void HandleChildrenChanged() {}
    virtual void HandleParentChanged() {}
    virtual void OnSceneLoaded() {}
    virtual void HandlePostRender() {}
    virtual void HandlePreCull() {}
    virtual void HandlePreRender() {}
    virtual void HandleRenderImage(const std::shared_ptr<engine::RenderTexture>& /*source*/,
                                   const std::shared_ptr<engine::RenderTexture>& /*destination*/) {}
    virtual void HandleRenderObject() {}
    virtual void HandleWillRenderObject() {}
    virtual void HandleBecameInvisible() {}
    virtual void HandleBecameVisible() {}
    virtual void HandleParticleCollision(const Ref<engine::GameObject>& /*other*/) {}
    virtual void HandleControllerColliderHit(const engine::ControllerColliderHit& /*hit*/) {}
    virtual void HandleFocus(bool /*hasFocus*/) {}
    virtual void HandlePause(bool /*isPaused*/) {}
    virtual void HandleQuit() {}
    virtual void HandleAnimatorIK(int /*layerIndex*/) {}
    virtual void HandleAnimatorMove() {}
    virtual void HandleBeforeParentChanged() {}
    virtual void HandleCanvasGroupChanged() {}
    virtual void HandleCanvasHierarchyChanged() {}
    virtual void HandleDidApplyAnimationProperties() {}
    virtual void HandleRectDimensionsChange() {}
};

}  // namespace qz
