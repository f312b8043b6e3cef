/*
 * Turns refresh requests into pictures. The UpdateBlur routine or a caller sets _updateFlag, and
 * LateUpdate answers it at most once per frame: RenderCameras draws the lower cameras and then
 * what lies under the canvas into _texture, BlurBG blurs that in place, and the raw image shows
 * the part its rectangle covers. The swap texture goes back when a timed refresh ends, while
 * _texture stays because the image still shows it.
 */
#include "widgets/render/blur/RectBlur.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "frame/core/log/Log.h"
#include "runtime/ScopeExit.h"

namespace qz {

using namespace engine;

namespace {

bool HasSize(const std::shared_ptr<RenderTexture>& texture, Vector2Int size) {
    return texture && Vector2Int(texture->Width(), texture->Height()) == size;
}

}  // namespace

void RectBlur::Describe(TypeBuilder<RectBlur>& type) {
    DescribeRecipe(type);
    type.Field("ignoreCurrentCamera", &RectBlur::ignoreCurrentCamera);
}

void RectBlur::Start() {
    // The routine makes its request before it checks the time, so even 0.001 seconds gives one
    // picture. A refresh already under way is kept, as StartUpdateBlur would stop it.
    if (!isRefreshing_) StartUpdateBlur(0.001f, 0);
}

void RectBlur::StartUpdateBlur(float duration, float interval) {
    StopCoroutine(_updateBlurThread);
    _updateBlurThread = StartCoroutine(UpdateBlur(duration, interval));
}

Routine RectBlur::UpdateBlur(float duration, float interval) {
    isRefreshing_ = true;
    const double end = duration > 0 ? Time::Real() + duration : HUGE_VAL;
    do {
        UpdateBlurLate();
        if (interval > 0) {
            co_yield WaitForSeconds(interval);
        } else {
            co_yield NextFrame();
        }
    } while (Time::Real() < end);
    ReleaseSwapTexture();
    isRefreshing_ = false;
}

void RectBlur::LateUpdate() {
    // The flag is cleared even when the capture fails, so a failed request is not repeated.
    if (!std::exchange(_updateFlag, false) || !RenderCameras()) return;
    BlurBG();
    rawImage()->SetTexture(_texture);
    rawImage()->SetUvRect(RectTransformToViewportSpace(GetRectTransform(), blur::CanvasOf(*this)));
    rawImage()->SetEnabled(true);
}

bool RectBlur::RenderCameras() {
    const Ref<Canvas> canvas = blur::CanvasOf(*this);
    const Ref<Camera> canvasCamera = blur::RequireCanvasCamera(canvas);
    if (!canvasCamera || !texture()) return false;
    // A camera that clears nothing would otherwise draw over the last, blurred picture.
    _texture->Clear(Color::Black());
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera && !camera->targetTexture && camera->depth < canvasCamera->depth) blur::RenderInto(camera, _texture);
    }
    if (!ignoreCurrentCamera) RenderBelow(*canvas);
    return true;
}

void RectBlur::RenderBelow(Canvas& canvas) {
    const Ref<Camera> camera = canvas.WorldCamera();
    SpareCamera()->CopyFrom(*camera);
    // Collected before anything changes, because the choice depends on the camera and the same
    // list serves the way back. It includes this canvas, so the picture does not contain its own
    // blurred image.
    blur::CollectCanvasesFrom(canvas, canvasCache);
    const auto setAside = [&](bool aside) {
        for (const Ref<Canvas>& above : canvasCache) {
            if (!above) continue;
            // A nested canvas has no camera of its own to change.
            above->IsRootCanvas() ? above->SetWorldCamera(aside ? _copyedCamera : camera) : above->SetEnabled(!aside);
        }
    };
    setAside(true);
    const ScopeExit restore([&] { setAside(false); });
    blur::RenderInto(camera, _texture);
}

const Ref<Camera>& RectBlur::SpareCamera() {
    if (!_copyedCamera) {
        _copyedCamera = GameObject::Create("SpareCamera", GetTransform())->AddComponent<Camera>();
        // The engine does not draw a disabled camera by itself, so it only serves to hold the
        // canvases set aside.
        _copyedCamera->SetEnabled(false);
    }
    return _copyedCamera;
}

void RectBlur::BlurBG() {
    if (!texture()) return;
    _texture->filterMode = FilterMode::Bilinear;
    // Without a shader the picture stays sharp, and LateUpdate still shows it.
    if (!blurMaterial()) return Log::Error("BlurBackground blur(cameraRenderTexture) blurMaterial is null ");
    if (swapTexture()) RunPasses(*_blurMaterial, *_texture, *_swapTexture, *_texture);
}

const std::shared_ptr<Material>& RectBlur::blurMaterial() {
    if (!_blurMaterial && blurShader) _blurMaterial = New<Material>(blurShader);
    return _blurMaterial;
}

const std::shared_ptr<RenderTexture>& RectBlur::texture() {
    if (HasSize(_texture, ReducedScreenSize())) return _texture;
    GiveBack(_texture);
    _texture = TakeTexture(ReducedScreenSize());
    // The image must let go of the old texture, which the pool may lend out again. At a downsample
    // of 1, going from 1920 by 1080 to 1280 by 720 replaces 960 by 540 with 640 by 360.
    rawImage()->SetTexture(_texture);
    return _texture;
}

const std::shared_ptr<RenderTexture>& RectBlur::swapTexture() {
    if (HasSize(_swapTexture, ReducedScreenSize())) return _swapTexture;
    GiveBack(_swapTexture);
    return _swapTexture = TakeTexture(ReducedScreenSize());
}

void RectBlur::ReleaseTexture() {
    // Reads the field, since rawImage() could add a component to an object that is being
    // destroyed.
    if (_rawImage) _rawImage->SetTexture(nullptr);
    GiveBack(_texture);
}

const Ref<RawImage>& RectBlur::rawImage() {
    if (!_rawImage) _rawImage = GetGameObject()->GetOrAddComponent<RawImage>();
    return _rawImage;
}

void RectBlur::OnDestroy() {
    ReleaseTexture();
    ReleaseSwapTexture();
    DestroyImmediate(std::exchange(_blurMaterial, nullptr));
}

}  // namespace qz
