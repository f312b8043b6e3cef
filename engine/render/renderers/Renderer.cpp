#include "engine/render/renderers/Renderer.h"

#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"

namespace qz::engine {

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
    std::erase_if(instances_, std::logical_not());
    for (std::shared_ptr<Material>& material : sharedMaterials) {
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

std::optional<DrawOrder> Renderer::OrderFor(const Camera* camera) {
    const std::shared_ptr<Material> material = SharedMaterial();
    if (!material || !camera || !camera->Sees(GetGameObject()->layer)) return std::nullopt;
    return DrawOrder{.sortingLayer = SortingLayers::PlaceOf(sortingLayerName),
                     .sortingOrder = sortingOrder,
                     .renderQueue = material->EffectiveQueue(),
                     .distance = MultiplyPoint(camera->WorldToCameraMatrix(), GetTransform()->Position()).z};
}

void Renderer::Draw(DrawContext& context) {
    DrawCall call = Geometry();
    call.localToWorld = GetTransform()->LocalToWorld();
    for (const std::shared_ptr<Material>& material : sharedMaterials) {
        call.material = material.get();
        context.Draw(call);
    }
}

}  // namespace qz::engine
