/*
 * Shows a mesh deformed by weighted blend shapes. The offsets are added to a copy of the vertices
 * in a second mesh, which is rebuilt only when the weights, the shapes or the source mesh have
 * changed. While all weights are zero the source mesh is drawn directly.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace qz::engine {

void BlendShape::Describe(TypeBuilder<BlendShape>& type) {
    type.Field("name", &BlendShape::name);
    type.Field("deltaVertices", &BlendShape::deltaVertices);
}

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Field("blendShapes", &SkinnedMeshRenderer::BlendShapes, &SkinnedMeshRenderer::SetBlendShapes);
}

void SkinnedMeshRenderer::SetBlendShapes(std::vector<BlendShape> shapes) {
    blendShapes_ = std::move(shapes);
    // Keeps one weight per shape, as Geometry indexes both lists with the same number. Earlier
    // weights are lost.
    weights_.assign(blendShapes_.size(), 0.f);
    blendedIsStale_ = true;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    float& stored = At(weights_, index);
    if (stored == weight) return;
    stored = weight;
    blendedIsStale_ = true;
}

DrawCall SkinnedMeshRenderer::Geometry() {
    const bool blends = std::ranges::any_of(weights_, [](float weight) { return weight != 0; });
    if (!mesh || !blends) return MeshRenderer::Geometry();
    // The weak pointer notices another mesh without keeping the old one alive; the revision
    // notices changes within the same mesh.
    if (blendedIsStale_ || blendedFrom_.lock() != mesh || blendedRevision_ != mesh->Revision()) {
        std::vector<Vertex> vertices(mesh->Vertices().begin(), mesh->Vertices().end());
        for (std::size_t shape = 0; shape < blendShapes_.size(); ++shape) {
            const auto& deltas = blendShapes_[shape].deltaVertices;
            // Weights are percentages: at 50, a delta of 2 moves the vertex by 1.
            const float share = weights_[shape] / 100;
            // A shape with fewer deltas than the mesh has vertices leaves the rest in place;
            // surplus deltas are ignored.
            for (std::size_t i = 0; i < vertices.size() && i < deltas.size(); ++i) {
                vertices[i].position += deltas[i] * share;
            }
        }
        if (!blended_) blended_ = New<Mesh>();
        blended_->Set(vertices, mesh->Indices());
        blendedFrom_ = mesh;
        blendedRevision_ = mesh->Revision();
        blendedIsStale_ = false;
    }
    return {.mesh = blended_.get()};
}

}  // namespace qz::engine
