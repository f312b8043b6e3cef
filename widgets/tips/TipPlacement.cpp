#include "widgets/tips/TipPlacement.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace qz {

using namespace engine;

Vector2 TipDirection(TipsAnchor anchor, TipsAnchor centred) {
    if (anchor == centred) return {0, 0};
    // The sides are numbered row by row over three by three cells, of which the middle one has no name.
    const int cell = static_cast<int>(anchor);
    if (cell < 0 || cell == 4 || cell > 8) return {1, 1};
    return Vector2Int(cell % 3 - 1, 1 - cell / 3);
}

Vector3 PointBesideTip(const Transform& tip, Vector3 screenPoint, const Ref<Camera>& camera, float planeDistance) {
    const Vector3 world = camera ? camera->ScreenToWorldPoint({Vector2(screenPoint), planeDistance}) : screenPoint;
    return tip.Parent() ? tip.Parent()->InverseTransformPoint(world) : world;
}

}  // namespace qz
