#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "frame/ui/dialog/TipsAnchor.h"

namespace qz {

/// From the point to the tip, each axis -1, 0 or 1. `centred` is the anchor that puts the tip on the point; any other
/// that names no side means up and to the right.
engine::Vector2 TipDirection(TipsAnchor anchor, TipsAnchor centred);

/// Where a screen point falls on the canvas's plane, in the space of the tip's parent. Without a camera the screen
/// point is taken as a world point.
engine::Vector3 PointBesideTip(const engine::Transform& tip, engine::Vector3 screenPoint,
                               const Ref<engine::Camera>& camera, float planeDistance);

}  // namespace qz
