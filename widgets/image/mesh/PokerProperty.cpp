/*
 * Writes the same two vectors into `uv1` and `uv2` of every vertex while the effect is active,
 * leaving the other vertex data alone.
 */
#include "widgets/image/mesh/PokerProperty.h"

namespace qz {

void PokerProperty::Describe(TypeBuilder<PokerProperty>& type) {
    type.Field("scale", &PokerProperty::scale);
    type.Field("uvOffset", &PokerProperty::uvOffset);
}

void PokerProperty::ModifyMesh(engine::VertexHelper& mesh) {
    if (!IsActiveAndEnabled()) return;
    for (engine::Vertex& vertex : mesh.Vertices()) {
        vertex.uv1 = scale;
        vertex.uv2 = uvOffset;
    }
}

}  // namespace qz
