#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace qz {

/// Moves the four corners of the image's quad by fixed offsets. A mesh of fewer than four vertices stays as it is;
/// of a larger one only the first four move.
class UIDeformImage : public engine::BaseMeshEffect {
    QZ_TYPE(UIDeformImage, engine::BaseMeshEffect, "QZFrame.UIDeformImage")

public:
    static void Describe(TypeBuilder<UIDeformImage>& type);

    engine::Vector2 ltTrans;
    engine::Vector2 rtTrans;
    engine::Vector2 lbTrans;
    engine::Vector2 rbTrans;

    void ModifyMesh(engine::VertexHelper& mesh) override;
};

}  // namespace qz
