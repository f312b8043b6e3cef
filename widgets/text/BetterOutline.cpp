/*
 * Draws the outline in a single mesh pass, handing AddCopies every sign combination of the effect
 * distance except no offset at all.
 */
#include "widgets/text/BetterOutline.h"

namespace qz {

using namespace engine;

void BetterOutline::ModifyMesh(VertexHelper& mesh) {
    const Vector2 d = EffectDistance();
    AddCopies(mesh, std::array{Vector2(d.x, d.y), Vector2(0, d.y), Vector2(-d.x, d.y), Vector2(d.x, 0),
                               Vector2(-d.x, 0), Vector2(d.x, -d.y), Vector2(0, -d.y), Vector2(-d.x, -d.y)});
}

}  // namespace qz
