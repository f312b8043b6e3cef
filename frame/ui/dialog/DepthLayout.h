#pragma once

#include "frame/core/component/QZBehaviour.h"

namespace qz {

/// Spaces its children along z by their sibling order, in every frame.
class DepthLayout : public QZBehaviour {
    QZ_TYPE(DepthLayout, QZBehaviour, "QZFrame.DepthLayout")

public:
    static void Describe(TypeBuilder<DepthLayout>& type);

    float distance = -10;

private:
    void Update() override;
};

}  // namespace qz
