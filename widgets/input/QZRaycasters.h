#pragma once

// Raycasters that cut distances to ten-thousandths, so that between nearly equal ones the sorting order decides.

#include "engine/ui/events/Raycaster.h"

namespace qz {

/// For the graphics of a canvas. Its hits have no world position or normal.
class QZGraphicRaycaster : public engine::GraphicRaycaster {
    QZ_TYPE(QZGraphicRaycaster, engine::GraphicRaycaster, "QZFrame.QZGraphicRaycaster")

public:
    void Raycast(engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results) override;
};

/// Gives the hits on a 3D object a sorting layer and order.
class QZPhysicsSortLayer : public engine::Script {
    QZ_TYPE(QZPhysicsSortLayer, engine::Script, "QZFrame.QZPhysicsSortLayer")

public:
    static void Describe(TypeBuilder<QZPhysicsSortLayer>& type);

    int sortingLayer = 0;
    int sortingOrder = 0;
};

/// For colliders, which sort by their QZPhysicsSortLayer.
class QZPhysicsRaycaster : public engine::PhysicsRaycaster {
    QZ_TYPE(QZPhysicsRaycaster, engine::PhysicsRaycaster, "QZFrame.QZPhysicsRaycaster")

public:
    void Raycast(engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results) override;
};

}  // namespace qz
