#pragma once

#include "engine/ui/graphics/Shadow.h"

namespace qz {

/// An outline without gaps at the corners: eight copies of the graphic in the effect colour, one towards each corner
/// and one towards each side, at the effect distance.
class BetterOutline : public engine::Shadow {
    QZ_TYPE(BetterOutline, engine::Shadow, "QZFrame.BetterOutline")

public:
    void ModifyMesh(engine::VertexHelper& mesh) override;
};

}  // namespace qz
