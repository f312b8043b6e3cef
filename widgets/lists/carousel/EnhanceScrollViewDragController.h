#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Script.h"

namespace qz {

/// Drags of the first finger over objects that rays from a camera hit: the one hit at the press gets the message
/// "OnEnhanceViewDrag" with each movement and "OnEnhaneViewDragEnd" when the finger lifts.
class EnhanceScrollViewDragController : public engine::Script {
    QZ_TYPE(EnhanceScrollViewDragController, engine::Script, "QZFrame.EnhanceScrollViewDragController")

public:
    static constexpr float kRayLength = 100;

    void SetTargetCameraAndMask(const Ref<engine::Camera>& camera, int mask);
    /// The first object hit that carries a drag view; none when the pointer lies outside the camera's view.
    Ref<engine::GameObject> RayCast(const Ref<engine::Camera>& camera, engine::Vector2 pointer) const;

protected:
    void Update() override;

private:
    Ref<engine::Camera> targetCamera;
    int rayCastMask = 0;
    Ref<engine::GameObject> dragTarget;
    bool dragStart = false;
};

}  // namespace qz
