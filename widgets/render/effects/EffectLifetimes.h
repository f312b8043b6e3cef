#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Script.h"

namespace qz {

/// Deactivates its object `timeLength` seconds of game time after each enabling.
class AutoDeactive : public engine::Script {
    QZ_TYPE(AutoDeactive, engine::Script, "QZFrame.AutoDeactive")

public:
    static void Describe(TypeBuilder<AutoDeactive>& type);

    float timeLength = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DeactivateLater();

    engine::RoutineHandle wait_;
};

/// A spawned effect that goes away: `lifeTime` seconds of game time after it starts when `autoDestory` is set, and at
/// once whenever it is disabled or its object deactivated, whatever `autoDestory` says.
class FXLifeTime : public engine::Script {
    QZ_TYPE(FXLifeTime, engine::Script, "QZFrame.FXLifeTime")

public:
    static void Describe(TypeBuilder<FXLifeTime>& type);

    bool autoDestory = true;
    float lifeTime = 10;

protected:
    void Start() override;
    void OnDisable() override;

private:
    Routine DestroyLater();
};

/// Merges, when it starts, the meshes of its object and of its active descendants into one object "combineGameObj" at
/// the root of the scene, drawn with the first material found among them, and deactivates the merged objects.
class CombineChildrenMeshes : public engine::Script {
    QZ_TYPE(CombineChildrenMeshes, engine::Script, "QZFrame.CombineChildrenMeshes")

public:
    static void Describe(TypeBuilder<CombineChildrenMeshes>& type);

    /// The merged object, once started.
    Ref<engine::GameObject> combineGameObj;

protected:
    void Start() override;
};

}  // namespace qz
