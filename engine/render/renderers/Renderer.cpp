/*
 * Implements what components with geometry share: materials, world bounds, place in the drawing
 * order and notice of coming into view or leaving it. While cameras draw, WillRender gathers the
 * renderers they see in a shared list. After the screen is done, SettleVisibility compares these
 * with the ones visible before and notifies the objects whose state changed. The flags on each
 * renderer go with the shared lists, so both have to be changed together.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/render/Mesh.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"

namespace qz::engine {
namespace {

struct Visibility {
    static Visibility& Get() {
        static Immortal<Visibility> visibility;
        return *visibility;
    }

    // Renderers that a camera has drawn since the last settling, each once.
    std::vector<Renderer*> seen;
    std::vector<Renderer*> visible;
    // Kept from one drawing to the next, so that an unchanged frame allocates nothing.
    std::vector<Renderer*> settling;
    std::vector<Renderer*> leaving;
    // True while SettleVisibility runs, callbacks included.
    bool busy = false;
};

}  // namespace

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("sortingLayerName", &Renderer::sortingLayerName);
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("sharedMaterials", &Renderer::sharedMaterials);
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

const std::vector<std::shared_ptr<Material>>& Renderer::InstancedMaterials() {
    // Forgets copies that no longer exist, whose references have become empty.
    std::erase_if(instances_, std::logical_not());
    for (std::shared_ptr<Material>& material : sharedMaterials) {
        // Copies made earlier are left alone, so repeated calls make no new ones. A material that
        // stands in two slots gets a separate copy for each.
        if (!material || std::count(instances_.begin(), instances_.end(), material.get())) continue;
        material = material->Clone();
        material->SetName(material->Name() + " (Instance)");
        instances_.emplace_back(material);
    }
    return sharedMaterials;
}

std::shared_ptr<Material> Renderer::InstancedMaterial() {
    InstancedMaterials();
    return SharedMaterial();
}

Bounds Renderer::GetBounds() {
    const Matrix4x4& toWorld = GetTransform()->LocalToWorld();
    const DrawCall geometry = Geometry();
    if (!geometry.mesh || geometry.mesh->Vertices().empty()) return {MultiplyPoint(toWorld, {}), {}};
    const Bounds local = geometry.mesh->GetBounds();
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    Bounds world{MultiplyPoint(toWorld, min), {}};
    // The bits of the number pick max or min on each axis: 5 is binary 101, so max.x, min.y,
    // max.z. All eight corners count, as a rotation can make any of them the outermost; corner 0
    // is the starting box.
    for (int corner = 1; corner < 8; ++corner) {
        world.Encapsulate(MultiplyPoint(
            toWorld, {corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z}));
    }
    return world;
}

std::optional<DrawOrder> Renderer::OrderFor(const Camera* camera) {
    const std::shared_ptr<Material> material = SharedMaterial();
    // The first material decides for the whole renderer: when it is missing, the others are not
    // drawn either.
    if (!material || !camera || !camera->Sees(GetGameObject()->layer)) return std::nullopt;
    return DrawOrder{.sortingLayer = SortingLayers::PlaceOf(sortingLayerName),
                     .sortingOrder = sortingOrder,
                     .renderQueue = material->EffectiveQueue(),
                     .distance = MultiplyPoint(camera->WorldToCameraMatrix(), GetTransform()->Position()).z};
}

void Renderer::OnDisable() {
    SetShown(false);
    Visibility& lists = Visibility::Get();
    // The flag tells whether the renderer is on the list, so the search is skipped when it is not.
    if (std::exchange(seen_, false)) std::erase(lists.seen, this);
    if (!std::exchange(visible_, false)) return;
    // List and flag are up to date before the callback, which therefore finds IsVisible false.
    std::erase(lists.visible, this);
    GetGameObject()->Notify(std::mem_fn(&Component::OnBecameInvisible));
}

void Renderer::WillRender(const Camera& /*camera*/) {
    // A second camera finds the flag set, so the renderer is listed once however many cameras see
    // it.
    if (!std::exchange(seen_, true)) Visibility::Get().seen.push_back(this);
    GetGameObject()->Notify(std::mem_fn(&Component::OnWillRenderObject));
}

void Renderer::SettleVisibility() {
    Visibility& lists = Visibility::Get();
    // A callback that draws the screen again leaves its changes to the next drawing.
    if (std::exchange(lists.busy, true)) return;
    const ScopeExit done([&] { lists.busy = false; });
    // The swap leaves `seen` free to collect what callbacks draw while `settling` is walked, and
    // both vectors keep their memory.
    lists.settling.swap(lists.seen);
    lists.seen.clear();
    lists.leaving.clear();
    // Gathered first and notified afterwards, because the notifying loop erases from `visible` and
    // would upset an iteration over it.
    for (Renderer* renderer : lists.visible) {
        if (!renderer->seen_) lists.leaving.push_back(renderer);
    }
    // The callbacks may disable renderers, which takes them off the lists and clears their flags.
    for (Renderer* renderer : lists.leaving) {
        // An earlier callback disabled this renderer, and OnDisable has already sent the notice.
        if (!renderer->visible_) continue;
        renderer->visible_ = false;
        std::erase(lists.visible, renderer);
        renderer->GetGameObject()->Notify(std::mem_fn(&Component::OnBecameInvisible));
    }
    for (Renderer* renderer : lists.settling) {
        // The exchange stands first so that the flag is cleared for each entry, including those
        // that were visible already or have been disabled since and get no notice.
        if (!std::exchange(renderer->seen_, false) || renderer->visible_ || !renderer->IsActiveAndEnabled()) continue;
        renderer->visible_ = true;
        lists.visible.push_back(renderer);
        renderer->GetGameObject()->Notify(std::mem_fn(&Component::OnBecameVisible));
    }
    lists.settling.clear();
    lists.leaving.clear();
}

void Renderer::Draw(DrawContext& context) {
    DrawCall call = Geometry();
    call.localToWorld = GetTransform()->LocalToWorld();
    // The whole geometry is drawn once per material, in list order: three materials make three
    // calls that differ in nothing else.
    for (const std::shared_ptr<Material>& material : sharedMaterials) {
        call.material = material.get();
        context.Draw(call);
    }
}

}  // namespace qz::engine
