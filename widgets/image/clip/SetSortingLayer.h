#pragma once

#include "engine/scene/Behaviour.h"

namespace qz {

/// Puts the renderers below it, inactive ones included, and optionally the canvases, on a sorting layer and order
/// when it starts.
class SetSortingLayer : public engine::Behaviour {
    QZ_TYPE(SetSortingLayer, engine::Behaviour, "QZFrame.SetSortingLayer")

public:
    static void Describe(TypeBuilder<SetSortingLayer>& type);

    std::string sortingLayerName = "Default";
    int orderInLayer = 0;
    bool setCanvas = false;
    /// Adds the order to the one they have, at every call.
    bool addOrderTo = false;

    void SetOrder();
    void ResetOrder(int newOrder);

protected:
    void Start() override { SetOrder(); }
};

}  // namespace qz
