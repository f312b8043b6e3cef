#include "sample/game/widgets/RenderSamples.h"

#include "engine/render/LayerMask.h"
#include "sample/game/widgets/SampleCells.h"
#include "widgets/render/features/CustomGrabPassFeature.h"
#include "widgets/render/reflection/PlaneReflection.h"

namespace game {

using qz::Ref;
using qz::engine::GameObject;

void RenderSamples::Describe(qz::TypeBuilder<RenderSamples>& type) {
    type.Field("grabButton", &RenderSamples::grabButton);
    type.Field("grabbed", &RenderSamples::grabbed);
}

void RenderSamples::Start() {
    QZBehaviour::Start();
    const auto child = [this](const char* name) {
        const Ref<qz::engine::Transform> found = GetTransform()->Find(name);
        return found ? found->GetGameObject() : nullptr;
    };
    if (!grabButton) grabButton = child("GrabButton");
    if (!grabbed) grabbed = child("Grabbed");
    OnClick(grabButton, {this, [this] {
                             // The shell's grab copies the first camera on the default layer that draws. The
                             // mirror's camera is made on that layer and draws before the view's, so it moves to the
                             // layer that it draws.
                             for (const auto& mirror : GetComponentsInChildren<qz::PlaneReflection>(true)) {
                                 if (!mirror->reflectionCam) continue;
                                 mirror->reflectionCam->GetGameObject()->layer =
                                     qz::engine::LayerMask::NameToLayer("SceneReflection");
                             }
                             // The copy is made while the 3D view's camera next draws; the picture then shows it.
                             qz::CustomGrabPassFeature::SetEnable(true);
                             if (grabbed) grabbed->SetActive(true);
                         }});
}

}  // namespace game
