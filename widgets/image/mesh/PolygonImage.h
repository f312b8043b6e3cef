#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace qz {

/// Draws the simple image beside it with its sprite's own tight polygon instead of the rectangle, placed in the quad
/// that the image made. Logs why it leaves a mesh alone.
class PolygonImage : public engine::BaseMeshEffect {
    QZ_TYPE(PolygonImage, engine::BaseMeshEffect, "QZFrame.PolygonImage")

public:
    void ModifyMesh(engine::VertexHelper& mesh) override;
};

/// The same, silent, and leaving a sprite that is a plain quad drawn as it is. A mesh of fewer than three vertices
/// stays as it is.
class UIPolygonImage : public engine::BaseMeshEffect {
    QZ_TYPE(UIPolygonImage, engine::BaseMeshEffect, "QZFrame.UIPolygonImage")

public:
    void ModifyMesh(engine::VertexHelper& mesh) override;
};

}  // namespace qz
