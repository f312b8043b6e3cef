/*
 * Queues dirty layouts and graphics and works them off in rounds, between fitting the canvases and
 * updating their batches. Each queue has a second vector that is swapped in while it is processed,
 * so rebuilds can enqueue more work without disturbing the loop. All of it lives in one shared
 * State, whose flags tell whether an update or a layout rebuild is under way.
 */
#include "engine/ui/canvas/CanvasUpdate.h"

#include <unordered_set>

#include "engine/scene/FrameLoop.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"
#include "runtime/StableSort.h"

namespace qz::engine {
namespace {

/// What still dirties itself after this many rounds waits for the next update.
constexpr int kMostRounds = 16;

struct DirtyLayout {
    Ref<RectTransform> root;
    int depth = 0;
};

int DepthOf(const Transform* transform) {
    return transform ? 1 + DepthOf(transform->Parent().Get()) : 0;
}

}  // namespace

struct CanvasUpdate::State {
    // The layout phase runs a full update. The one before drawing skips Scaling and calls Place
    // instead of FitToScreen, but still rebuilds whatever became dirty since.
    State() {
        FrameLoop::On(Phase::Layout) += &Run;
        Drawable::BeforeDrawing() += [] { Update(false); };
    }

    Event<> scaling;
    Event<> laidOut;
    Event<> willRender;
    std::vector<Canvas*> canvases;
    std::vector<DirtyLayout> layouts, layoutsInHand;
    std::unordered_set<int> layoutIds;
    std::vector<Ref<Graphic>> graphics, graphicsInHand;
    std::int64_t graphicRebuilds = 0;
    bool updating = false;
    bool layingOut = false;
};

CanvasUpdate::State& CanvasUpdate::Get() {
    static Immortal<State> state;
    return *state;
}

Event<>& CanvasUpdate::Scaling() {
    return Get().scaling;
}

Event<>& CanvasUpdate::LaidOut() {
    return Get().laidOut;
}

Event<>& CanvasUpdate::WillRenderCanvases() {
    return Get().willRender;
}

void CanvasUpdate::Run() {
    Update(true);
}

bool CanvasUpdate::IsRebuildingLayout() {
    return Get().layingOut;
}

std::int64_t CanvasUpdate::GraphicRebuildCount() {
    return Get().graphicRebuilds;
}

std::vector<Canvas*>& CanvasUpdate::Canvases() {
    return Get().canvases;
}

void CanvasUpdate::Enqueue(Graphic& graphic) {
    Get().graphics.emplace_back(&graphic);
}

void CanvasUpdate::Enqueue(RectTransform& layoutRoot) {
    State& state = Get();
    // The set of ids keeps a root from being queued twice in the same round.
    if (state.layoutIds.insert(layoutRoot.InstanceId()).second) state.layouts.push_back({&layoutRoot});
}

void CanvasUpdate::Update(bool fitToScreen) {
    State& state = Get();
    // A call from inside an update returns at once, as the running one picks up newly queued work
    // in its next round.
    if (std::exchange(state.updating, true)) return;
    const ScopeExit done([&] { state.updating = false; });

    if (fitToScreen) RaiseGuarded(state.scaling);
    // By index: a new size is announced to components, which may enable and disable canvases.
    for (std::size_t i = 0; i < state.canvases.size(); ++i) {
        Canvas& canvas = *state.canvases[i];
        fitToScreen ? canvas.FitToScreen() : canvas.Place();
    }
    for (int round = 0; round < kMostRounds && !(state.layouts.empty() && state.graphics.empty()); ++round) {
        if (!state.layouts.empty()) RebuildLayouts();
        // Graphics wait for the sizes to settle, but not for ever.
        if (state.layouts.empty() || round >= kMostRounds / 2) RebuildGraphics();
    }
    RaiseGuarded(state.willRender);
    for (Canvas* canvas : state.canvases) canvas->UpdateBatch();
}

void CanvasUpdate::RebuildLayouts() {
    State& state = Get();
    std::swap(state.layouts, state.layoutsInHand);
    // Depth is measured only now, because objects may have been moved to another parent since they
    // were queued. An object without a parent has depth 1.
    for (DirtyLayout& layout : state.layoutsInHand) layout.depth = DepthOf(layout.root.Get());
    // Outer layouts first: they give the inner ones their room.
    StableSort(state.layoutsInHand, [](const DirtyLayout& a, const DirtyLayout& b) { return a.depth < b.depth; });
    // Emptied before the rebuilds, so that a root dirtied during them can be queued again for the
    // next round.
    state.layoutIds.clear();
    state.layingOut = true;
    for (const DirtyLayout& layout : state.layoutsInHand) {
        Guarded([&] { LayoutRebuilder::ForceRebuildLayoutImmediate(layout.root); });
    }
    state.layingOut = false;
    state.layoutsInHand.clear();
    RaiseGuarded(state.laidOut);
}

void CanvasUpdate::RebuildGraphics() {
    State& state = Get();
    std::swap(state.graphics, state.graphicsInHand);
    for (const Ref<Graphic>& graphic : state.graphicsInHand) {
        if (!graphic) continue;
        // Lowered before the rebuild, so that a mark set while the graphic rebuilds is not wiped
        // out. Inactive graphics lose theirs too, though they are dropped without a rebuild.
        graphic->queued_ = false;
        if (!graphic->IsActive()) continue;
        ++state.graphicRebuilds;
        Guarded([&] { graphic->Rebuild(); });
    }
    state.graphicsInHand.clear();
}

}  // namespace qz::engine
