/*
 * Ends or replaces effect objects: two scripts time an object out with a coroutine, and a third
 * bakes child meshes into one. `AutoDeactive` restarts its wait with each enabling, so its object
 * can be used again, while `FXLifeTime` destroys its object. `CombineChildrenMeshes` does its work
 * in `Start`, gathering vertices in world space before it builds the merged object.
 */
#include "widgets/render/effects/EffectLifetimes.h"

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"

namespace qz {

using namespace engine;

void AutoDeactive::Describe(TypeBuilder<AutoDeactive>& type) {
    type.Field("timeLength", &AutoDeactive::timeLength);
}

void AutoDeactive::OnEnable() {
    wait_ = StartCoroutine(DeactivateLater());
}

// A wait left over from an earlier enabling would cut the next one short.
void AutoDeactive::OnDisable() {
    StopCoroutine(wait_);
}

Routine AutoDeactive::DeactivateLater() {
    co_yield WaitForSeconds(timeLength);
    GetGameObject()->SetActive(false);
}

void FXLifeTime::Describe(TypeBuilder<FXLifeTime>& type) {
    type.Field("autoDestory", &FXLifeTime::autoDestory);
    type.Field("lifeTime", &FXLifeTime::lifeTime);
}

void FXLifeTime::Start() {
    if (autoDestory) StartCoroutine(DestroyLater());
}

void FXLifeTime::OnDisable() {
    // Disabling ends the object even before `lifeTime` is up; the check covers an object that is
    // already gone.
    if (const Ref<GameObject> object = GetGameObject(); object) DestroyImmediate(object);
}

Routine FXLifeTime::DestroyLater() {
    co_yield WaitForSeconds(lifeTime);
    Destroy(GetGameObject());
}

void CombineChildrenMeshes::Describe(TypeBuilder<CombineChildrenMeshes>& type) {
    type.Field("combineGameObj", &CombineChildrenMeshes::combineGameObj);
}

void CombineChildrenMeshes::Start() {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::shared_ptr<Material> material;
    for (const Ref<MeshRenderer>& part : GetComponentsInChildren<MeshRenderer>()) {
        if (!material) material = part->SharedMaterial();
        if (part->mesh) {
            const Matrix4x4& toWorld = part->GetTransform()->LocalToWorld();
            const glm::mat3 turn = glm::mat3(toWorld);
            // The inverse transpose keeps normals at right angles to the surface under uneven
            // scale: doubling x halves a normal's x before it is normalized. Tangents lie in the
            // surface and take the plain matrix.
            const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
            // Indices count from their own part's first vertex: after a part of 4 vertices, index
            // 0 of the next becomes 4.
            const auto first = static_cast<std::uint32_t>(vertices.size());
            for (Vertex vertex : part->mesh->Vertices()) {
                vertex.position = MultiplyPoint(toWorld, vertex.position);
                vertex.normal = Normalized(normalTurn * vertex.normal);
                vertex.tangent = {Normalized(turn * Vector3(vertex.tangent)), vertex.tangent.w};
                vertices.push_back(vertex);
            }
            for (const std::uint32_t index : part->mesh->Indices()) indices.push_back(first + index);
        }
        part->GetGameObject()->SetActive(false);
    }
    const auto merged = New<Mesh>();
    merged->Set(vertices, indices);
    // Made outside this object, which is itself deactivated above when it carries a renderer.
    combineGameObj = GameObject::CreateIn(GetGameObject()->GetScene(), "combineGameObj");
    const auto renderer = combineGameObj->AddComponent<MeshRenderer>();
    renderer->mesh = merged;
    if (material) renderer->SetSharedMaterial(material);
}

}  // namespace qz
