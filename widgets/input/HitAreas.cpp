/*
 * Adds a child with a NonDrawingGraphic whose rectangle reaches past the parent's by the edge
 * sizes. Start only hands the work to SystemManager as a task; CreateNonDrawingGraphic does it.
 */
#include "widgets/input/HitAreas.h"

#include "frame/core/app/SystemManager.h"
#include "frame/core/scene/TransformExtensions.h"

namespace qz {

void ClickArea::Describe(TypeBuilder<ClickArea>& type) {
    type.Field("EdgeWith", &ClickArea::EdgeWith);
    type.Field("EdgeHeight", &ClickArea::EdgeHeight);
}

void ClickArea::Start() {
    constexpr int kPriority = 100;
    SystemManager::getInstance()->AddDynamicTask(this, "ClickArea.CreateNonDrawingGraphic",
                                                 {this, &ClickArea::CreateNonDrawingGraphic}, kPriority);
}

void ClickArea::CreateNonDrawingGraphic() {
    const auto area = engine::GameObject::Create("ClickArea", GetTransform());
    const auto rect = area->AddComponent<engine::RectTransform>();
    area->AddComponent<NonDrawingGraphic>();
    rect->SetAsFirstSibling();
    TransformExtension::AnchorToCorners(rect);
    const engine::Vector2 edge(EdgeWith, EdgeHeight);
    // With the anchors at the parent's corners the offsets count from there: edges of 10 and 5 add
    // 10 units left and right and 5 above and below.
    rect->SetOffsets(-edge, edge);
}

}  // namespace qz
