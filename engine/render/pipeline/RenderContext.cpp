/*
 * Carries out the drawing of one camera, or of the overlay when there is none. Run lets features
 * enqueue passes, clears the target, sets the passes up and sorts the drawables, then draws opaque
 * and transparent items between passes chosen by event number. Drawables and passes draw back
 * through this object, with a view fixed in the constructor. The working lists come from a pool
 * and return to it in the destructor.
 */
#include "engine/render/pipeline/RenderContext.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Console.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

bool IsOpaque(const DrawOrder& order) {
    return order.renderQueue <= ShaderSource::kLastOpaqueQueue;
}

// One unit is one pixel, measured from the lower left: on a screen 800 wide, x = 0 maps to -1 and
// x = 800 to 1.
Matrix4x4 OverlayProjection(Rect screen) {
    constexpr float kReach = 1e5f;
    return glm::orthoLH_NO(0.f, screen.width, 0.f, screen.height, -kReach, kReach);
}

}  // namespace

RenderContext::RenderContext(Camera* camera)
    : camera_(camera), target_(camera && camera->targetTexture ? camera->targetTexture : RenderTexture::OfScreen()) {
    // The matrix is computed once, so a callback that moves the camera during Run does not change
    // it for this drawing.
    view_ = {.target = target_.get(),
             .viewport = camera ? camera->PixelRect() : target_->Area(),
             .worldToClip = camera ? camera->ProjectionMatrix() * camera->WorldToCameraMatrix()
                                   : OverlayProjection(target_->Area()),
             .usesDepth = true,
             .invertsCulling = camera && RenderPipeline::invertCulling};
    // A drawing started inside another finds the outer one's lists gone from the pool and fills
    // its own.
    if (SpareLists().empty()) return;
    lists_ = std::move(SpareLists().back());
    SpareLists().pop_back();
}

RenderContext::~RenderContext() {
    // Clearing releases the features but keeps the vectors' capacity for the next drawing.
    lists_.features.clear();
    lists_.passes.clear();
    lists_.items.clear();
    SpareLists().push_back(std::move(lists_));
}

std::vector<RenderContext::Lists>& RenderContext::SpareLists() {
    static Immortal<std::vector<Lists>> spare;
    return *spare;
}

void RenderContext::Enqueue(RenderPass& pass) {
    if (!takesPasses_) throw InvalidOperationException("Passes are added before the camera begins to draw");
    // The upper bound puts a pass behind its equals: events 300, 250, 300 end up as 250, the first
    // 300, the second 300.
    lists_.passes.insert(std::ranges::upper_bound(lists_.passes, pass.passEvent, {}, &RenderPass::passEvent), &pass);
}

void RenderContext::Draw(const DrawCall& call) {
    Gpu::Draw(view_, call);
}

void RenderContext::DrawInClipSpace(const DrawCall& call) {
    Gpu::Draw({.target = view_.target, .viewport = view_.viewport, .usesDepth = true}, call);
}

void RenderContext::Run() {
    // This copy shares ownership, so a feature removed by a callback lives until the drawing ends,
    // and so do passes that are its members.
    if (camera_) lists_.features = RenderPipeline::Features();
    for (const auto& feature : lists_.features) {
        if (feature->active) Guarded([&] { feature->AddRenderPasses(*this); });
    }
    // From here on Enqueue throws, because an insertion would invalidate the iterators of
    // RunPasses.
    takesPasses_ = false;

    Clear();
    RunPasses(&RenderPass::SetUp);
    CollectItems();
    if (camera_) {
        for (const Item& item : lists_.items) {
            if (item.drawable->shownPlace_ >= 0) Guarded([&] { item.drawable->WillRender(*camera_); });
        }
        camera_->GetGameObject()->Notify(std::mem_fn(&Component::OnPreRender));
    }
    // Both limits are inclusive, hence the + 1 in the later ranges: a pass at 250 runs before the
    // opaque items, one at 251 after them, and neither runs twice.
    RunPasses(&RenderPass::Execute, INT_MIN, RenderPassEvent::kBeforeOpaques);
    DrawItems(true);
    RunPasses(&RenderPass::Execute, RenderPassEvent::kBeforeOpaques + 1, RenderPassEvent::kBeforeTransparents);
    DrawItems(false);
    RunPasses(&RenderPass::Execute, RenderPassEvent::kBeforeTransparents + 1, INT_MAX);
    RunPasses(&RenderPass::CleanUp);
}

void RenderContext::Clear() const {
    const ClearMode mode = camera_ ? camera_->clearMode : ClearMode::Depth;
    // A camera that is not a Base one keeps the colours already in the target, whatever its mode.
    const bool clearsColor = mode == ClearMode::Color && camera_->renderType == CameraRenderType::Base;
    Gpu::Clear(view_, clearsColor ? std::optional(camera_->backgroundColor) : std::nullopt, mode != ClearMode::Nothing);
}

void RenderContext::CollectItems() {
    for (Drawable* drawable : Drawable::Shown()) {
        if (const std::optional<DrawOrder> order = drawable->OrderFor(camera_))
            lists_.items.push_back({*order, drawable});
    }
    std::ranges::sort(lists_.items, {}, [](const Item& item) {
        const DrawOrder& order = item.order;
        // NaN would break the strict ordering that the sort needs, so it counts as 0. Negation
        // puts the far ones first: distances 10 and 2 become -10 and -2. The sort is not stable,
        // so shownAt_ decides between equals.
        const float nearness = std::isnan(order.distance) ? 0 : -order.distance;
        return std::tuple(order.sortingLayer, order.sortingOrder, order.renderQueue, nearness, item.drawable->shownAt_);
    });
}

void RenderContext::DrawItems(bool opaque) {
    for (const Item& item : lists_.items) {
        const bool stillShown = item.drawable->shownPlace_ >= 0;
        if (stillShown && IsOpaque(item.order) == opaque) Guarded([&] { item.drawable->Draw(*this); });
    }
}

void RenderContext::RunPasses(void (RenderPass::*step)(RenderContext&), int first, int last) {
    for (RenderPass* pass : lists_.passes) {
        if (pass->passEvent >= first && pass->passEvent <= last) Guarded([&] { (pass->*step)(*this); });
    }
}

}  // namespace qz::engine
