/*
 * Decides when and in what order the cameras and the overlay are drawn. A frame updates geometry,
 * draws each enabled camera and then the overlay through a RenderContext, settles which renderers
 * are visible and presents the result; DrawScreen and Render reach the same steps without
 * presenting. One shared State holds the features, the events and marks for work in progress.
 * Callbacks may start drawings of their own, and the marks keep a drawing from entering itself.
 */
#include "engine/render/pipeline/RenderPipeline.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "engine/render/pipeline/RenderContext.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"

namespace qz::engine {
namespace {

struct State {
    static State& Get() {
        static Immortal<State> state;
        return *state;
    }

    std::vector<std::shared_ptr<RenderFeature>> features;
    Event<Camera&> beginCameraRendering;
    Event<Camera&> endCameraRendering;
    /// The cameras of the screen that is being drawn; listeners may enable and disable others meanwhile.
    std::vector<Ref<Camera>> cameras;
    /// The cameras whose drawing has begun and not ended.
    std::vector<Ref<Camera>> busy;
    bool joined = false;
    bool updatingGeometry = false;
    bool drawingScreen = false;
};

void UpdateGeometry() {
    State& state = State::Get();
    // A listener that draws comes back here; it goes on with the geometry as it stands instead of
    // raising the event again.
    if (std::exchange(state.updatingGeometry, true)) return;
    RaiseGuarded(Drawable::BeforeDrawing());
    state.updatingGeometry = false;
}

}  // namespace

void RenderPipeline::DrawScreen() {
    UpdateGeometry();
    DrawAll();
}

Event<Camera&>& RenderPipeline::BeginCameraRendering() {
    return State::Get().beginCameraRendering;
}

Event<Camera&>& RenderPipeline::EndCameraRendering() {
    return State::Get().endCameraRendering;
}

const std::vector<std::shared_ptr<RenderFeature>>& RenderPipeline::Features() {
    return State::Get().features;
}

void RenderPipeline::AddFeature(const std::shared_ptr<RenderFeature>& feature) {
    if (!feature) throw ArgumentNullException("The render feature is missing");
    if (std::ranges::count(Features(), feature)) return;
    JoinFrameLoop();
    // Create runs before the feature is listed, so one that throws here does not join.
    feature->Create();
    State::Get().features.push_back(feature);
}

// Taken by value, because the argument may be an element of the very vector that is changed, as
// with Features().back() at shutdown.
void RenderPipeline::RemoveFeature(std::shared_ptr<RenderFeature> feature) {
    // The feature leaves the list before Dispose runs, so the shutdown loop moves on even when
    // Dispose throws.
    if (std::erase(State::Get().features, feature)) feature->Dispose();
}

void RenderPipeline::JoinFrameLoop() {
    if (std::exchange(State::Get().joined, true)) return;
    FrameLoop::On(Phase::Draw) += RunFrame;
    FrameLoop::On(Phase::Shutdown) += [] {
        while (!Features().empty()) Guarded([] { RemoveFeature(Features().back()); });
    };
}

void RenderPipeline::RunFrame() {
    // Comes before the early returns, so that geometry stays up to date while the application is
    // paused, too.
    UpdateGeometry();
    if (!drawsFrames || Application::Get().IsPaused()) return;
    // An empty scene does not start the GPU. Once it is started, empty frames are drawn as well,
    // so the last picture gives way to black.
    if (!Gpu::IsStarted() && Camera::Sorted().empty() && !HasOverlay()) return;
    DrawAll();
    Gpu::Present(*RenderTexture::OfScreen());
}

void RenderPipeline::Render(const Ref<Camera>& camera) {
    UpdateGeometry();
    DrawCamera(camera);
}

bool RenderPipeline::HasOverlay() {
    // A drawable belongs to the overlay when it has an order for a null camera; a Renderer never
    // has one.
    return std::ranges::any_of(Drawable::Shown(),
                               [](Drawable* drawable) { return drawable->OrderFor(nullptr).has_value(); });
}

void RenderPipeline::DrawAll() {
    State& state = State::Get();
    // The throw comes before the guard below exists, so a refused inner call does not clear the
    // mark of the outer drawing.
    if (std::exchange(state.drawingScreen, true)) throw InvalidOperationException("The screen is already being drawn");
    const ScopeExit leave([&] { state.drawingScreen = false; });

    Gpu::statistics = {};
    RenderTexture::OfScreen()->Clear(Color::Black());
    GpuObject::DeleteDropped();
    state.cameras = Camera::Sorted();
    for (const Ref<Camera>& camera : state.cameras) {
        // Tested right before the camera's turn, since callbacks of an earlier one may have
        // destroyed or disabled it.
        if (camera && camera->IsActiveAndEnabled()) Guarded([&] { DrawCamera(camera); });
    }
    if (HasOverlay()) RenderContext(nullptr).Run();
    // Runs once after all cameras, so a renderer seen by just one of them still counts as visible.
    Renderer::SettleVisibility();
}

void RenderPipeline::DrawCamera(const Ref<Camera>& camera) {
    State& state = State::Get();
    if (!camera) return;
    // A camera may set off the drawing of another, but not its own, even indirectly: if A draws B
    // and B draws A, the second A throws.
    if (std::ranges::count(state.busy, camera))
        throw InvalidOperationException(camera->ToString() + " is already drawing");
    state.busy.push_back(camera);
    const ScopeExit leave([&] { state.busy.pop_back(); });

    RaiseGuarded(state.beginCameraRendering, *camera);
    // A listener may have destroyed the camera, which leaves the reference empty.
    if (!camera) return;
    camera->GetGameObject()->Notify(std::mem_fn(&Component::OnPreCull));
    if (!camera) return;
    std::shared_ptr<RenderTexture> target;
    {
        // The context ends with this block, so its lists are back in the pool before the listeners
        // below run. The target is held on its own because the image callbacks still need it.
        RenderContext context(camera.Get());
        target = context.target_;
        context.Run();
    }
    RaiseGuarded(state.endCameraRendering, *camera);
    if (!camera) return;
    // Source and destination are the same texture, so a component that hands both to Blit gets an
    // ArgumentException; an effect has to go through another texture.
    camera->GetGameObject()->Notify([&](Component& component) { component.OnRenderImage(target, target); });
    camera->GetGameObject()->Notify(std::mem_fn(&Component::OnPostRender));
}

}  // namespace qz::engine
