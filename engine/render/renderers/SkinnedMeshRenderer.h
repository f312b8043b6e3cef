#pragma once

#include "engine/render/renderers/Renderer.h"

namespace qz::engine {

/// A shape that a mesh can be blended towards: how far each vertex moves at full weight.
struct BlendShape {
    QZ_STRUCT(BlendShape, "Engine.BlendShape")
    static void Describe(TypeBuilder<BlendShape>& type);

    std::string name;
    /// One per vertex of the mesh; missing ones do not move.
    std::vector<Vector3> deltaVertices;
};

/// Shows a mesh blended towards its shapes, each by a weight from 0 to 100.
class SkinnedMeshRenderer : public MeshRenderer {
    QZ_TYPE(SkinnedMeshRenderer, MeshRenderer, "Engine.SkinnedMeshRenderer")

public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    int BlendShapeCount() const { return CountOf(blendShapes_); }
    const std::vector<BlendShape>& BlendShapes() const { return blendShapes_; }
    void SetBlendShapes(std::vector<BlendShape> shapes);
    /// Throw ArgumentOutOfRangeException for an index without a shape.
    float GetBlendShapeWeight(int index) const { return At(weights_, index); }
    void SetBlendShapeWeight(int index, float weight);

protected:
    DrawCall Geometry() override;

private:
    std::vector<BlendShape> blendShapes_;
    std::vector<float> weights_;
    std::shared_ptr<Mesh> blended_;
    /// The mesh and the revision of its contents that `blended_` was made from: held weakly, so that a new mesh made
    /// where an old one was freed is not taken for it.
    std::weak_ptr<const Mesh> blendedFrom_;
    std::uint64_t blendedRevision_ = 0;
    bool blendedIsStale_ = true;
};

}  // namespace qz::engine
