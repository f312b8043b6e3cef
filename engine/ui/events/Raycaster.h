#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventData.h"

namespace qz::engine {

class Canvas;

/// Finds the objects under a pointer. The event system asks every enabled one.
class BaseRaycaster : public UIBehaviour {
    QZ_TYPE(BaseRaycaster, UIBehaviour, "Engine.BaseRaycaster")

public:
    /// The enabled ones.
    static const std::vector<Ref<BaseRaycaster>>& All();

    /// Appends the hits at the event's position, top first.
    virtual void Raycast(PointerEventData& event, std::vector<RaycastResult>& results) = 0;
    /// None for what is drawn over all cameras.
    virtual Ref<Camera> EventCamera() = 0;
    /// Decides between hits that sort alike and are equally far: the higher is on top.
    virtual int RenderOrder() { return 0; }

protected:
    BaseRaycaster() = default;

    void OnEnable() override;
    void OnDisable() override;
};

/// Hits the graphics of its object's canvas. A nested canvas needs a raycaster of its own.
class GraphicRaycaster : public BaseRaycaster {
    QZ_TYPE(GraphicRaycaster, BaseRaycaster, "Engine.GraphicRaycaster")

public:
    static void Describe(TypeBuilder<GraphicRaycaster>& type);

    /// Passes over graphics that are turned away from the viewer.
    bool ignoreReversedGraphics = true;

    void Raycast(PointerEventData& event, std::vector<RaycastResult>& results) override;
    Ref<Camera> EventCamera() override;
    int RenderOrder() override;
};

/// Hits the colliders that its object's camera sees.
class PhysicsRaycaster : public BaseRaycaster {
    QZ_TYPE(PhysicsRaycaster, BaseRaycaster, "Engine.PhysicsRaycaster")

public:
    static void Describe(TypeBuilder<PhysicsRaycaster>& type);

    /// The layers that take events.
    int eventMask = ~0;

    void Raycast(PointerEventData& event, std::vector<RaycastResult>& results) override;
    Ref<Camera> EventCamera() override { return GetComponent<Camera>(); }
};

}  // namespace qz::engine
