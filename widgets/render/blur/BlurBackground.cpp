/*
 * Takes one picture with several cameras, blurs it at a reduced size and gives the result to the
 * raw image of its object. GetCurRenderTexture supplies the capture target and the lasting blurred
 * image. Blur then collects the cameras, draws them one by one through Capture and runs the
 * passes. The target goes back to the pool when Blur ends, so the two calls belong in pairs.
 * Render is a separate way into the same target, for the camera in targetCameraObj.
 */
#include "widgets/render/blur/BlurBackground.h"

#include "engine/platform/Screen.h"
#include "engine/ui/graphics/RawImage.h"
#include "frame/core/log/Log.h"
#include "runtime/ScopeExit.h"
#include "widgets/render/blur/BlurCameraProcessor.h"
#include "widgets/render/blur/BlurCapture.h"

namespace qz {

using namespace engine;

void BlurBackground::Describe(TypeBuilder<BlurBackground>& type) {
    DescribeRecipe(type);
    type.Field("targetCameraObj", &BlurBackground::targetCameraObj);
    type.Field("customParam", &BlurBackground::customParam);
    type.Field("backupTexture", &BlurBackground::backupTexture);
}

void BlurBackground::Awake() {
    QZBehaviour::Awake();
    m_tfTextureBlur = GetTransform();
}

void BlurBackground::Init() {
    if (customParam) return;
    blurSize = 2;
    blurIterations = 4;
}

const std::shared_ptr<Material>& BlurBackground::blurMaterial() {
    UseDefaultShader();
    return BlurMaterial();
}

void BlurBackground::GetCurRenderTexture() {
    // A second call before Blur returns the unused target first. At 1920 by 1080 and a downsample
    // of 1, the target has the full size and the blurred image 960 by 540.
    GiveBack(m_renderTexture);
    m_renderTexture = TakeTexture({Screen::Get().Width(), Screen::Get().Height()});
    if (m_renderTexture && !m_BlurImage) m_BlurImage = TakeTexture(ReducedScreenSize());
}

void BlurBackground::Blur(BlurComplete callback, Value param) {
    m_delegateBlurComplete = std::move(callback);
    m_param = std::move(param);
    GetGameObject()->SetActive(false);
    Blur();
}

void BlurBackground::Blur() {
    // Runs on every way out, the exception and the logged return included.
    const ScopeExit endCapture([this] { GiveBack(m_renderTexture); });
    const Ref<RawImage> image = GetComponent<RawImage>();
    if (!image) throw InvalidOperationException(Name() + " has no raw image to show the blur");
    if (!m_renderTexture || !m_BlurImage) return Log::Error("null m_renderTexture");

    CollectCameras();
    for (const Ref<Camera>& camera : cameras) {
        if (camera) Capture(camera);
    }
    UseDefaultShader();
    RunPasses(*m_renderTexture, *m_BlurImage);
    if (m_delegateBlurComplete) m_delegateBlurComplete(m_param);
    // The callback may have destroyed the image, hence the second check.
    if (image) image->SetTexture(m_BlurImage);
}

// An unsuitable canvas leaves the list empty, and Blur then works on what the target already
// holds, which is black unless Render has drawn into it. Cameras with a target of their own do not
// draw to the screen and are left out.
void BlurBackground::CollectCameras() {
    cameras.clear();
    const Ref<Canvas> canvas = blur::CanvasOf(*this);
    if (!canvas || canvas->GetRenderMode() != RenderMode::ScreenSpaceCamera || !canvas->WorldCamera()) return;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->depth <= canvas->WorldCamera()->depth && !camera->targetTexture) cameras.push_back(camera);
    }
}

void BlurBackground::Capture(const Ref<Camera>& camera) {
    const Ref<BlurCameraProcessorBase> processor = camera->GetComponent<BlurCameraProcessorBase>();
    const Rect viewport = std::exchange(camera->rect, Rect{0, 0, 1, 1});
    camera->targetTexture = m_renderTexture;
    // Set up before the processor runs, so that a failure there or in the drawing still undoes the
    // changes. Null is the target to put back, since CollectCameras takes only cameras that have
    // none.
    const ScopeExit restore([&] {
        if (processor) Guarded([&] { processor->OnPostRenderBlur(camera); });
        if (!camera) return;
        camera->targetTexture = nullptr;
        camera->rect = viewport;
    });
    if (processor) processor->OnPreRenderBlur(camera);
    camera->Render();
}

void BlurBackground::Render() {
    const Ref<Camera> camera = targetCameraObj ? targetCameraObj->GetComponent<Camera>() : nullptr;
    if (camera && m_renderTexture) blur::RenderInto(camera, m_renderTexture);
}

void BlurBackground::UnBlur() {
    GetComponent<RawImage>()->SetTexture(backupTexture);
}

void BlurBackground::StandIn(bool shown) {
    m_tfTextureBlur->GetGameObject()->SetActive(shown);
    if (targetCameraObj) targetCameraObj->SetActive(!shown);
}

void BlurBackground::OnDestroy() {
    // The pool will lend the texture to somebody else.
    const Ref<RawImage> image = GetComponent<RawImage>();
    if (image && image->GetTexture() == m_BlurImage) image->SetTexture(nullptr);
    GiveBack(m_renderTexture);
    GiveBack(m_BlurImage);
    QZBehaviour::OnDestroy();
}

}  // namespace qz
