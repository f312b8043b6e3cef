/*
 * Flattens the objects under a canvas into a list of items in drawing order, and lays that list
 * out as one mesh with draw calls. Update first refreshes the list if needed, then recomputes
 * group alphas and clip rectangles, and last patches the vertices in place or builds the mesh
 * anew. Items, calls, groups and clips refer to one another by index into their vectors, so those
 * vectors are cleared together. Draw works from the calls and rectangles that the last Update
 * left.
 */
#include "engine/ui/canvas/CanvasBatch.h"

#include <algorithm>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace qz::engine {

void CanvasBatch::RefreshOrder() {
    Transform& root = *canvas_.GetTransform();
    if (!orderStale_ && orderVersion_ == root.OrderVersion()) return;
    // Clear marks the order stale again, so the flag is lowered only after it. The mesh flag stays
    // up, which makes the next Update build the mesh even if this refresh came from elsewhere.
    Clear();
    orderStale_ = false;
    orderVersion_ = root.OrderVersion();
    // The groups above the canvas are added first, since their alpha fades the canvas too although
    // none of their objects is collected.
    Collect(root, {.group = CollectGroupsFrom(root.Parent().Get())});
}

void CanvasBatch::Update() {
    RefreshOrder();
    UpdateGroupsAndClips();
    // A stale mesh goes straight to BuildMesh: freshly collected items have no place in the mesh
    // that PatchMesh could write to.
    if (std::exchange(meshStale_, false) || !PatchMesh()) BuildMesh();
    for (const Item& item : items_) {
        item.renderer->batchedPaintVersion_ = item.renderer->paintVersion_;
        item.renderer->batchedWorldVersion_ = item.transform->WorldVersion();
    }
}

void CanvasBatch::Clear() {
    orderStale_ = meshStale_ = true;
    groups_.clear();
    clips_.clear();
    items_.clear();
    calls_.clear();
}

void CanvasBatch::Draw(DrawContext& context) const {
    for (const Call& call : calls_) {
        // Calls keep the index of a clip, not its rectangle, so a mask that moves or changes size
        // needs no new calls.
        const auto clip = call.clip == kNone ? std::nullopt : std::optional(clips_[call.clip].rect);
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
        context.Draw({.mesh = mesh_.get(),
                      .material = call.material.get(),
                      .localToWorld = canvas_.GetTransform()->LocalToWorld(),
                      .firstIndex = call.firstIndex,
                      .indexCount = call.indexCount,
                      .mainTexture = call.texture.get(),
                      .stencil = call.stencil,
                      .clipRect = clip});
    }
}

// The recursion adds the outermost group first. A parent thus stands before its children in the
// vector, which lets UpdateGroupsAndClips settle all alphas in one forward pass.
int CanvasBatch::CollectGroupsFrom(const Transform* transform) {
    if (!transform) return kNone;
    return AddGroup(CanvasParts::Of(*transform).group, CollectGroupsFrom(transform->Parent().Get()));
}

int CanvasBatch::AddGroup(const CanvasGroup* group, int parent) {
    if (!group) return parent;
    groups_.push_back({group, parent});
    return CountOf(groups_) - 1;
}

void CanvasBatch::Collect(Transform& transform, Scope scope) {
    if (!transform.GetGameObject()->ActiveInHierarchy()) return;
    const CanvasParts parts = CanvasParts::Of(transform);
    if (Canvas* canvas = parts.canvas) {
        // A nested canvas that is disabled or sorts by itself is left out with everything below
        // it. Other nested canvases share this batch and only take over the list of graphics.
        if (canvas != &canvas_ && (!canvas->Enabled() || canvas->OverrideSorting())) return;
        scope.canvas = canvas;
        canvas->graphics_.clear();
    }
    scope.group = AddGroup(parts.group, scope.group);
    if (parts.renderer) AddItem(*parts.renderer, scope);

    // A mask's graphic raises the stencil for the descendants, and is drawn once more after them to lower it.
    std::optional<Item> unmask;
    if (parts.mask && parts.renderer && parts.renderer->graphic_) {
        // For a mask at depth 0, its graphic gets depth 0 with Increment, the descendants are
        // collected at depth 1, and the closing copy gets depth 1 with Decrement, so what follows
        // finds the stencil at 0 again. The copy is taken now because the recursion may reallocate
        // the items.
        items_.back().stencil = {scope.stencilDepth++, StencilState::Change::Increment, parts.mask->ShowMaskGraphic()};
        unmask = items_.back();
        unmask->stencil = {scope.stencilDepth, StencilState::Change::Decrement, false};
    }
    if (parts.clip) {
        clips_.push_back({transform.AsRect(), scope.clip});
        scope.clip = CountOf(clips_) - 1;
    }
    // The scope is passed by value, so what one child adds to it does not reach its siblings.
    for (const Ref<Transform>& child : transform.Children()) Collect(*child, scope);
    if (unmask) items_.push_back(*unmask);
}

void CanvasBatch::AddItem(CanvasRenderer& renderer, const Scope& scope) {
    // The closing copies of masks take up places as well, so depths can have gaps: with a mask at
    // 0 and one child at 1, the next sibling gets 3.
    renderer.depth_ = CountOf(items_);
    if (renderer.graphic_) scope.canvas->graphics_.push_back(renderer.graphic_);
    Item& item = items_.emplace_back(Item{&renderer, renderer.GetTransform().Get(), scope.group, kNone});
    if (!renderer.maskable_) return;
    item.clip = scope.clip;
    if (scope.stencilDepth > 0) item.stencil = StencilState{scope.stencilDepth};
}

void CanvasBatch::UpdateGroupsAndClips() {
    for (Group& group : groups_) {
        const bool inherits = group.parent != kNone && !group.source->IgnoreParentGroups();
        // Two nested groups of 0.5 give 0.25; if the inner one ignores its parents, it stays at
        // 0.5.
        group.alpha = group.source->Alpha() * (inherits ? groups_[group.parent].alpha : 1);
    }
    for (Clip& clip : clips_) {
        const Bounds box = RectTransformUtility::BoundsIn(*canvas_.GetTransform(), *clip.source);
        clip.rect = Rect::FromMinMax(box.Min(), box.Max());
        if (clip.parent == kNone) continue;
        const Rect& outer = clips_[clip.parent].rect;
        // Rectangles that don't overlap come out with a negative size: 0 to 100 against 150 to 200
        // leaves 150 to 100. Draw skips the calls of such a clip.
        clip.rect = Rect::FromMinMax(glm::max(clip.rect.Min(), outer.Min()), glm::min(clip.rect.Max(), outer.Max()));
    }
}

float CanvasBatch::AlphaOf(const Item& item) const {
    return item.renderer->color_.a * (item.group == kNone ? 1 : groups_[item.group].alpha);
}

bool CanvasBatch::PatchMesh() {
    for (Item& item : items_) {
        const CanvasRenderer& renderer = *item.renderer;
        const float alpha = AlphaOf(item);
        // A new shape on an invisible item can wait, because the item's return to view forces a
        // rebuild anyway. Items already patched before this return do no harm: BuildMesh writes
        // them all again.
        if ((alpha > 0) != (item.alpha > 0) || (alpha > 0 && item.shapeVersion != renderer.shapeVersion_)) return false;
        if (item.drawn && (item.alpha != alpha || item.paintVersion != renderer.paintVersion_ ||
                           item.worldVersion != item.transform->WorldVersion())) {
            // The vertex count still fits the old place, since SetMesh raises the shape version
            // whenever the count changes.
            Write(item, mesh_->EditVertices(item.firstVertex, CountOf(renderer.vertices_)));
        }
    }
    return true;
}

void CanvasBatch::BuildMesh() {
    calls_.clear();
    vertices_.clear();
    indices_.clear();
    for (Item& item : items_) {
        const CanvasRenderer& renderer = *item.renderer;
        // Recorded for items that are not drawn too; otherwise a visible one without material or
        // triangles would make PatchMesh fail on every update.
        item.shapeVersion = renderer.shapeVersion_;
        item.alpha = AlphaOf(item);
        item.drawn = item.alpha > 0 && renderer.material_ && !renderer.indices_.empty();
        if (!item.drawn) continue;

        item.firstVertex = CountOf(vertices_);
        vertices_.resize(vertices_.size() + renderer.vertices_.size());
        Write(item, std::span(vertices_).subspan(item.firstVertex));
        // Must come before the indices are added, because a new call takes the current index count
        // as its start.
        CallFor(item).indexCount += CountOf(renderer.indices_);
        // Indices count from the item's own first vertex: for an item placed at vertex 4, the
        // triangle 0, 1, 2 becomes 4, 5, 6.
        for (const std::uint32_t index : renderer.indices_) indices_.push_back(item.firstVertex + index);
    }
    if (!mesh_) mesh_ = New<Mesh>();
    mesh_->Set(vertices_, indices_);
}

// Only the last call can be extended. Joining an earlier one would draw the item below those that
// came in between.
CanvasBatch::Call& CanvasBatch::CallFor(const Item& item) {
    const CanvasRenderer& renderer = *item.renderer;
    if (!calls_.empty()) {
        Call& last = calls_.back();
        if (last.material == renderer.material_ && last.texture == renderer.texture_ && last.clip == item.clip &&
            last.stencil == item.stencil) {
            return last;
        }
    }
    return calls_.emplace_back(Call{renderer.material_, renderer.texture_, item.clip, item.stencil, CountOf(indices_)});
}

void CanvasBatch::Write(Item& item, std::span<Vertex> vertices) const {
    const CanvasRenderer& renderer = *item.renderer;
    item.alpha = AlphaOf(item);
    item.paintVersion = renderer.paintVersion_;
    item.worldVersion = item.transform->WorldVersion();

    const Matrix4x4 toCanvas = canvas_.GetTransform()->WorldToLocal() * item.transform->LocalToWorld();
    const Color tint = renderer.color_.WithAlpha(item.alpha);
    const bool isTinted = tint != Color::White();
    std::ranges::transform(renderer.vertices_, vertices.begin(), [&](Vertex vertex) {
        vertex.position = MultiplyPoint(toCanvas, vertex.position);
        if (isTinted) vertex.color = Color(vertex.color) * tint;
        return vertex;
    });
}

}  // namespace qz::engine
