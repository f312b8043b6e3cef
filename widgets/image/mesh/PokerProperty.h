#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace qz {

/// Hands two vectors to the material through every vertex, for a shader of the screens: `scale` in the second set of
/// texture coordinates and `uvOffset` in the third.
class PokerProperty : public engine::BaseMeshEffect {
    QZ_TYPE(PokerProperty, engine::BaseMeshEffect, "QZFrame.PokerProperty")

public:
    static void Describe(TypeBuilder<PokerProperty>& type);

    engine::Vector2 scale{1, 1};
    engine::Vector2 uvOffset{0, 0};

    void ModifyMesh(engine::VertexHelper& mesh) override;
};

}  // namespace qz
