/*
 * Renders a mirrored view of the scene into a texture through a second camera, and separately
 * animates floating objects. PlaneReflection creates its camera and texture in Start, then
 * reconfigures the camera from SceneCamera each time that camera is about to render. The culling
 * direction is a setting shared by the whole pipeline, so the same callback turns it on for the
 * mirror camera and off for the others. Floating stands apart and computes its position afresh
 * from a stored origin on each update.
 */
#include "widgets/render/reflection/PlaneReflection.h"

#include <numbers>

#include "engine/platform/Screen.h"
#include "engine/render/LayerMask.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "widgets/render/features/FeatureFilters.h"

namespace qz {

using namespace engine;

namespace {

constexpr const char* kReflectionTexture = "_ReflectionRT";

}  // namespace

void PlaneReflection::Describe(TypeBuilder<PlaneReflection>& type) {
    type.Field("SceneCamera", &PlaneReflection::SceneCamera);
}

Matrix4x4 PlaneReflection::ReflectedView() const {
    // y' = 2·py − y, with x and z unchanged.
    const float planeHeight = GetTransform()->Position().y;
    // The scale flips y before the translation lifts it: with the plane at 2, a point at height 5
    // goes to -5 + 4 = -1, as far below the plane as it was above.
    const Matrix4x4 mirror = ComposeMatrix({0, 2 * planeHeight, 0}, {}, {1, -1, 1});
    // The mirror stands on the right, so world points are reflected first and then taken into the
    // scene camera's view.
    return SceneCamera->WorldToCameraMatrix() * mirror;
}

void PlaneReflection::Start() {
    const Ref<GameObject> cameraObject = GameObject::Create("ReflectionCamera");
    reflectionCam = cameraObject->AddComponent<Camera>();
    reflectionRT = RenderTexture::GetTemporary(Screen::Get().Width(), Screen::Get().Height());
    reflectionRT->SetName("ReflectionRT");
    // Until it has a scene camera to follow, it draws nothing, and never onto the screen.
    reflectionCam->targetTexture = reflectionRT;
    reflectionCam->cullingMask = 0;
    reflectionCam->backgroundColor = Color(0, 0, 0, 0);
    reflectionRT->Clear(Color(0, 0, 0, 0));
    Shader::Globals().Set(kReflectionTexture, reflectionRT);
    RenderPipeline::BeginCameraRendering() += {this, &PlaneReflection::OnBeginCameraRendering};
}

void PlaneReflection::OnEnable() {
    // The camera exists only after Start, so an enable that comes earlier has nothing to switch.
    if (reflectionCam) reflectionCam->SetEnabled(true);
}

void PlaneReflection::OnDisable() {
    if (reflectionCam) reflectionCam->SetEnabled(false);
    if (reflectionRT) reflectionRT->Clear(Color(0, 0, 0, 0));
}

void PlaneReflection::OnDestroy() {
    RenderPipeline::BeginCameraRendering() -= {this, &PlaneReflection::OnBeginCameraRendering};
    // The flag outlives this object, so it is reset here in case the mirror camera was the last to
    // set it.
    RenderPipeline::invertCulling = false;
    if (reflectionCam) Destroy(reflectionCam->GetGameObject());
    // This needs the texture still held in the member, which the next line empties.
    WithdrawGlobalTexture(kReflectionTexture, reflectionRT);
    RenderTexture::ReleaseTemporary(std::exchange(reflectionRT, nullptr));
}

void PlaneReflection::OnBeginCameraRendering(Camera& camera) {
    if (reflectionCam != &camera) {
        RenderPipeline::invertCulling = false;
        return;
    }
    if (!SceneCamera) {
        camera.cullingMask = 0;
        return;
    }
    // The copy comes first because it overwrites the camera's settings; the lines below then
    // replace those that must differ, such as the target and the layers.
    camera.CopyFrom(*SceneCamera);
    camera.clearMode = ClearMode::Color;
    camera.backgroundColor = Color(0, 0, 0, 0);
    camera.targetTexture = reflectionRT;
    camera.cullingMask = LayerMask::GetMask({"SceneReflection"});
    // A reflection reverses the winding of triangles, so without this the front faces would be
    // culled and the back faces drawn.
    RenderPipeline::invertCulling = true;
    camera.customWorldToCamera = ReflectedView();
}

void Floating::Describe(TypeBuilder<Floating>& type) {
    type.Field("degreesPerSecond", &Floating::degreesPerSecond);
    type.Field("amplitude", &Floating::amplitude);
    type.Field("frequency", &Floating::frequency);
    type.Field("zuoyou", &Floating::zuoyou);
}

void Floating::Start() {
    // The origin is taken once; Update adds its offsets to it rather than to the current position,
    // so they don't accumulate.
    posOffset = GetTransform()->Position();
}

void Floating::Update() {
    const Ref<Transform> transform = GetTransform();
    // Multiplying from the left turns about the world's vertical, whatever the object's tilt; the
    // delta time makes the speed independent of the frame rate.
    transform->SetRotation(AngleAxis(degreesPerSecond * Time::DeltaTime(), kUp) * transform->Rotation());
    const auto fixedTime = static_cast<float>(Time::FixedTime());
    tempPos = posOffset;
    // With amplitude 0.5 and frequency 1 the height offset is 0.5 at 0.5 s, 0 at 1 s and -0.5 at
    // 1.5 s.
    tempPos.y += amplitude * std::sin(fixedTime * std::numbers::pi_v<float> * frequency);
    tempPos.x += amplitude * std::sin(fixedTime * std::numbers::pi_v<float> * zuoyou);
    transform->SetPosition(tempPos);
}

}  // namespace qz
