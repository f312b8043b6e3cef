/*
 * Sets each child's z to its index times distance and keeps x and y: -10 gives 0, -10, -20.
 */
#include "frame/ui/dialog/DepthLayout.h"

namespace qz {

void DepthLayout::Describe(TypeBuilder<DepthLayout>& type) {
    type.Field("distance", &DepthLayout::distance);
}

void DepthLayout::Update() {
    float index = 0;
    for (const Ref<engine::Transform>& child : GetTransform()->Children())
        child->SetLocalPosition({engine::Vector2(child->LocalPosition()), distance * index++});
}

}  // namespace qz
