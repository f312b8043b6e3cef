#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Script.h"

namespace qz {

/// Mirrors what `SceneCamera` sees of the layer "SceneReflection" in the horizontal plane through this object, into a
/// texture of the screen's size that shaders find as "_ReflectionRT". A reflecting surface samples it at its own
/// screen position. The mirror picture is drawn after the scene camera, so it shows the previous frame. While the
/// component is disabled the mirror camera rests and the texture is transparent.
class PlaneReflection : public engine::Script {
    QZ_TYPE(PlaneReflection, engine::Script, "QZFrame.PlaneReflection")

public:
    static void Describe(TypeBuilder<PlaneReflection>& type);

    Ref<engine::Camera> SceneCamera;
    /// Made when the component starts.
    Ref<engine::Camera> reflectionCam;
    std::shared_ptr<engine::RenderTexture> reflectionRT;

    /// The mirror picture's view: that of `SceneCamera`, reflected in the plane.
    engine::Matrix4x4 ReflectedView() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBeginCameraRendering(engine::Camera& camera);
};

/// Bobs up and down and sways sideways around the place where it started, turning about the vertical.
class Floating : public engine::Script {
    QZ_TYPE(Floating, engine::Script, "QZFrame.Floating")

public:
    static void Describe(TypeBuilder<Floating>& type);

    float degreesPerSecond = 15;
    float amplitude = 0.5f;
    /// Vertical swings per two seconds of the fixed-step clock.
    float frequency = 1;
    /// The same sideways.
    float zuoyou = 1;
    engine::Vector3 posOffset;
    engine::Vector3 tempPos;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace qz
