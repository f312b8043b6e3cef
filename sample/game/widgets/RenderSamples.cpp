#include "sample/game/widgets/RenderSamples.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/render/LayerMask.h"
#include "sample/game/widgets/SampleCells.h"
#include "widgets/render/features/CustomGrabPassFeature.h"
#include "widgets/render/features/GrabColorBufferFeature.h"
#include "widgets/render/reflection/PlaneReflection.h"

namespace game {

using qz::Ref;
using qz::engine::GameObject;

namespace {

/// The first copying feature of that name, as the controller finds it.
Ref<qz::GrabColorBufferFeature> BlurFeature() {
    for (const Ref<qz::GrabColorBufferFeature>& feature :
         qz::GrabColorBufferFeature::GrabColorBufferFeatureInstances()) {
        if (feature && feature->Name() == RenderSamples::kBlurFeature) return feature;
    }
    return nullptr;
}

}  // namespace

void RenderSamples::Describe(qz::TypeBuilder<RenderSamples>& type) {
    type.Field("grabButton", &RenderSamples::grabButton);
    type.Field("grabbed", &RenderSamples::grabbed);
    type.Field("blurView", &RenderSamples::blurView);
    type.Field("grabbedPicture", &RenderSamples::grabbedPicture);
    type.Field("sceneCamera", &RenderSamples::sceneCamera);
    type.Field("view", &RenderSamples::view);
}

void RenderSamples::Start() {
    QZBehaviour::Start();
    const auto child = [this](const char* name) {
        const Ref<qz::engine::Transform> found = GetTransform()->Find(name);
        return found ? found->GetGameObject() : nullptr;
    };
    if (!grabButton) grabButton = child("GrabButton");
    if (!grabbed) grabbed = child("Grabbed");
    if (!blurView) {
        if (const Ref<GameObject> view = child("BlurView")) blurView = view->GetComponent<qz::engine::RawImage>();
    }
    if (!grabbedPicture) {
        if (const Ref<GameObject> picture = child("Grabbed/Picture"))
            grabbedPicture = picture->GetComponent<qz::engine::RawImage>();
    }
    if (!sceneCamera) {
        if (const Ref<GameObject> camera = child("World/Main Camera"))
            sceneCamera = camera->GetComponent<qz::engine::Camera>();
    }
    if (!view) {
        if (const Ref<GameObject> found = child("View")) view = found->GetTransform()->AsRect();
    }
    if (blurView) blurBox = blurView->GetRectTransform()->SizeDelta();
    if (grabbed) grabbedBox = grabbed->GetTransform()->AsRect()->SizeDelta();
    if (const Ref<qz::GrabColorBufferFeature> blur = BlurFeature()) keptSampleDown = blur->settings.sampleDown;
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
    LateUpdate();
}

void RenderSamples::LateUpdate() {
    // The copy has the screen's shape, and the grab's picture that of the 3D view's part of it; the copy's share of
    // the screen follows its height. All of them change with the screen, so they are set again each frame.
    cameraView.Show(sceneCamera, view);
    const qz::engine::Screen& screen = qz::engine::Screen::Get();
    if (screen.Height() <= 0) return;
    if (blurView) FitPicture(blurView->GetRectTransform(), blurBox, float(screen.Width()) / float(screen.Height()));
    if (const Ref<qz::GrabColorBufferFeature> blur = BlurFeature(); blur && keptSampleDown)
        blur->settings.sampleDown = std::min(kBlurCopyHeight / float(screen.Height()), 1.f);
    if (!grabbed || !grabbedPicture || !sceneCamera) return;
    grabbedPicture->SetUvRect(sceneCamera->rect);
    const qz::engine::Rect view = sceneCamera->PixelRect();
    if (view.height <= 0) return;
    const Ref<qz::engine::RectTransform> frame = grabbed->GetTransform()->AsRect();
    const qz::engine::Vector2 border(2 * kFrameWidth, 2 * kFrameWidth);
    FitPicture(frame, grabbedBox - border, view.width / view.height);
    frame->SetSizeDelta(frame->SizeDelta() + border);
}

void RenderSamples::OnDestroy() {
    cameraView.Release();
    if (const Ref<qz::GrabColorBufferFeature> blur = BlurFeature(); blur && keptSampleDown)
        blur->settings.sampleDown = *keptSampleDown;
    QZBehaviour::OnDestroy();
}

}  // namespace game
