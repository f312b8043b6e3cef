#pragma once

#include "engine/scene/Script.h"
#include "engine/scene/Transform.h"

namespace qz {

/// Keeps its object orbiting `LookAt` at `_distance`, turned `_angleY` degrees about the world's up axis and `_angleX`
/// about the right axis, facing the target.
class CameraLookAt : public engine::Script {
    QZ_TYPE(CameraLookAt, engine::Script, "QZFrame.CameraLookAt")

public:
    static void Describe(TypeBuilder<CameraLookAt>& type);

    float _distance = 0;
    float _angleY = 0;
    float _angleX = 0;
    Ref<engine::Transform> LookAt;

protected:
    void Awake() override { _tran = GetTransform(); }
    void Update() override;

private:
    Ref<engine::Transform> _tran;
};

}  // namespace qz
