/*
 * Times how long cameras take to draw a chosen set of components. The dump methods switch off the
 * other kind, canvases or 3D renderers, and call the process methods, which switch off everything
 * of the measured kind, point the cameras concerned at the target and time them before and after
 * enabling the set. Flags and camera targets are held by scoped objects, so they come back in
 * reverse order as the calls return. The canvas check here only forwards to a CanvasChecker.
 */
#include "debug/profiler/SceneProfiler.h"

#include <algorithm>

#include "debug/profiler/CanvasChecker.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"
#include "runtime/StableSort.h"

namespace qz {

using namespace engine;

namespace {

/// The cameras that a measurement draws into its target, each given back its own target afterwards.
class TakenCameras {
public:
    TakenCameras() = default;
    TakenCameras(const TakenCameras&) = delete;
    TakenCameras& operator=(const TakenCameras&) = delete;
    ~TakenCameras() {
        for (const auto& [camera, own] : taken_) {
            if (camera) camera->targetTexture = own;
        }
    }

    bool Has(const Ref<Camera>& camera) const {
        return std::ranges::any_of(taken_, [&](const auto& entry) { return entry.first == camera; });
    }
    // Draws once right away, so a camera's first draw into the new target falls outside the timed
    // rounds. A camera must be taken only once: a second entry would record `target` as its own,
    // and the destructor, going in order, would leave it there.
    void Take(const Ref<Camera>& camera, const std::shared_ptr<RenderTexture>& target) {
        taken_.emplace_back(camera, camera->targetTexture);
        camera->targetTexture = target;
        camera->Render();
    }
    std::vector<Ref<Camera>> Cameras() const {
        std::vector<Ref<Camera>> cameras;
        for (const auto& entry : taken_) cameras.push_back(entry.first);
        return cameras;
    }

private:
    std::vector<std::pair<Ref<Camera>, std::shared_ptr<RenderTexture>>> taken_;
};

std::vector<Ref<Camera>> CamerasByDepth() {
    std::vector<Ref<Camera>> cameras = GameObject::FindComponents<Camera>();
    StableSort(cameras,
               [](const Ref<Camera>& a, const Ref<Camera>& b) { return SceneProfiler::CameraOrder(a, b) < 0; });
    return cameras;
}

// Only switches on; the set is exact because the callers have switched off all components of that
// kind before.
template <class T>
void EnableExactly(const std::vector<Ref<T>>& chosen) {
    for (const Ref<T>& component : chosen) {
        if (component) component->SetEnabled(true);
    }
}

}  // namespace

// Leaves the saved flags alone, so it can be called repeatedly and Restore still gives back the
// first state.
void EnabledFlags::SetAll(bool enabled) const {
    for (const auto& [component, earlier] : saved_) {
        if (component) component->SetEnabled(enabled);
    }
}

void EnabledFlags::Restore() const {
    for (const auto& [component, earlier] : saved_) {
        if (component) component->SetEnabled(earlier);
    }
}

// Compares instead of subtracting, so even depths 0.2 and 0.5 give -1, where a difference cut to
// an integer would give 0.
int SceneProfiler::CameraOrder(const Ref<Camera>& a, const Ref<Camera>& b) {
    return a->depth < b->depth ? -1 : a->depth > b->depth ? 1 : 0;
}

double SceneProfiler::executeForRender(const Delegate<double()>& measure) {
    // Lives until `measure` has returned its value, and its destructor then switches the canvases
    // back.
    const EnabledFlags canvases(GameObject::FindComponents<Canvas>());
    canvases.SetAll(false);
    return measure();
}

double SceneProfiler::executeForUI(const Delegate<double()>& measure) {
    const EnabledFlags renderers(GameObject::FindComponents<Renderer>());
    renderers.SetAll(false);
    return measure();
}

double SceneProfiler::dumpRender(const std::vector<Ref<Renderer>>& renderers,
                                 const std::shared_ptr<RenderTexture>& target, int times) {
    return executeForRender([&] { return processRender(renderers, target, times); });
}

double SceneProfiler::dumpRenders(const std::vector<std::vector<Ref<Renderer>>>& sets,
                                  const std::shared_ptr<RenderTexture>& target, int times,
                                  std::vector<double>& results) {
    return executeForRender([&] {
        double sum = 0;
        // Sets are measured one after another under a single switch-off of the canvases. Costs of
        // 0.002 and 0.003 are appended in that order and 0.005 is returned; entries already in
        // `results` stay and are not summed.
        for (const auto& set : sets) sum += results.emplace_back(processRender(set, target, times));
        return sum;
    });
}

double SceneProfiler::dumpUI(const std::vector<Ref<Graphic>>& graphics, const std::shared_ptr<RenderTexture>& target,
                             int times) {
    return executeForUI([&] { return processUI(graphics, target, times); });
}

double SceneProfiler::dumpUIs(const std::vector<std::vector<Ref<Graphic>>>& sets,
                              const std::shared_ptr<RenderTexture>& target, int times, std::vector<double>& results) {
    return executeForUI([&] {
        double sum = 0;
        for (const auto& set : sets) sum += results.emplace_back(processUI(set, target, times));
        return sum;
    });
}

// The sum is divided by the rounds, not by the draws: 10 rounds over two cameras taking 1 ms each
// make 20 draws and give 2 ms. Without rounds or cameras the result is 0, which also avoids
// dividing by zero.
double SceneProfiler::processRenderTest(int times, const std::vector<Ref<Camera>>& cameras) {
    if (times <= 0 || cameras.empty()) return 0;
    double sum = 0;
    for (int round = 0; round < times; ++round) {
        for (const Ref<Camera>& camera : cameras) {
            // Canvases are brought up to date before the clock starts, so that work is not counted
            // as drawing.
            Canvas::ForceUpdateCanvases();
            const double start = Time::Real();
            camera->Render();
            // The time is the GPU's, not only that of handing it the work.
            Gpu::Finish();
            sum += Time::Real() - start;
        }
    }
    return sum / times;
}

double SceneProfiler::processRender(const std::vector<Ref<Renderer>>& renderers,
                                    const std::shared_ptr<RenderTexture>& target, int times) {
    target->Clear(Color::Black());
    const EnabledFlags all(GameObject::FindComponents<Renderer>());
    all.SetAll(false);
    int layers = 0;
    for (const Ref<Renderer>& renderer : renderers) {
        // One bit for each layer in use: layers 0 and 5 give 1 | 32 = 33. An empty set gives 0, so
        // no camera is taken and the cost comes out as 0.
        if (renderer) layers |= 1 << (renderer->GetGameObject()->layer & 31);
    }
    TakenCameras taken;
    for (const Ref<Camera>& camera : CamerasByDepth()) {
        // Cameras that already draw into a texture of their own are left out.
        if ((camera->cullingMask & layers) != 0 && !camera->targetTexture) taken.Take(camera, target);
    }
    const double off = processRenderTest(times, taken.Cameras());
    EnableExactly(renderers);
    const double on = processRenderTest(times, taken.Cameras());
    // Means of 0.005 with the set on and 0.002 with it off give a cost of 0.003 seconds. Nothing
    // is clamped, so timing noise can make a very cheap set come out negative.
    return on - off;
}

double SceneProfiler::processUI(const std::vector<Ref<Graphic>>& graphics, const std::shared_ptr<RenderTexture>& target,
                                int times) {
    target->Clear(Color::Black());
    const EnabledFlags all(GameObject::FindComponents<Graphic>());
    all.SetAll(false);
    TakenCameras taken;
    for (const Ref<Graphic>& graphic : graphics) {
        const Ref<Canvas> canvas = graphic ? graphic->GetCanvas() : nullptr;
        // Overlay canvases yield no camera, so a set lying wholly on them costs 0. The others are
        // drawn by their canvas's camera, taken once however many graphics share it, and here even
        // if it has a target of its own.
        const Ref<Camera> camera = canvas && !canvas->IsOverlay() ? canvas->WorldCamera() : nullptr;
        if (camera && !taken.Has(camera)) taken.Take(camera, target);
    }
    const double off = processRenderTest(times, taken.Cameras());
    EnableExactly(graphics);
    const double on = processRenderTest(times, taken.Cameras());
    return on - off;
}

// A different instance from CanvasChecker::Shared(), so switching this one does not change what
// the menu's toggle reads from IsOn().
CanvasChecker& SceneProfiler::OwnChecker() {
    static Immortal<CanvasChecker> checker;
    return *checker;
}

void SceneProfiler::enableCanvasCheck(const Ref<Canvas>& ignore) {
    OwnChecker().enableCanvasCheck(ignore);
}

void SceneProfiler::disableCanvasCheck() {
    OwnChecker().disableCanvasCheck();
}

}  // namespace qz
