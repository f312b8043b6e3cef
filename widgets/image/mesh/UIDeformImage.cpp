#include "widgets/image/mesh/UIDeformImage.h"

namespace qz {

void UIDeformImage::Describe(TypeBuilder<UIDeformImage>& type) {
    type.Field("ltTrans", &UIDeformImage::ltTrans);
    type.Field("rtTrans", &UIDeformImage::rtTrans);
    type.Field("lbTrans", &UIDeformImage::lbTrans);
    type.Field("rbTrans", &UIDeformImage::rbTrans);
}

void UIDeformImage::ModifyMesh(engine::VertexHelper& mesh) {
    if (!IsActiveAndEnabled() || mesh.VertexCount() < 4) return;
    // The quad runs lower left, upper left, upper right, lower right.
    const engine::Vector2 offsets[] = {lbTrans, ltTrans, rtTrans, rbTrans};
    for (int i = 0; i < 4; ++i) mesh.VertexAt(i).position += engine::Vector3(offsets[i], 0);
}

}  // namespace qz
