#pragma once

#include "engine/ui/canvas/Canvas.h"

namespace qz {

/// On which side of a point a tip lies. ToolTip and ImageTips each have their own meaning for the last three.
enum class TipsAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
    Center = 9,
    AutoAnchor = 10,
    MiddleCenter = 11,
};
QZ_ENUM(TipsAnchor, "QZFrame.TipsAnchor", UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleRight, LowerLeft,
        LowerCenter, LowerRight, Center, AutoAnchor, MiddleCenter)

/// From the point to the tip, each axis -1, 0 or 1. `centred` is the anchor that puts the tip on the point; any other
/// that names no side means up and to the right.
engine::Vector2 TipDirection(TipsAnchor anchor, TipsAnchor centred);

/// Where a screen point falls on the canvas's plane, in the space of the tip's parent. Without a camera the screen
/// point is taken as a world point.
engine::Vector3 PointBesideTip(const engine::Transform& tip, engine::Vector3 screenPoint,
                               const Ref<engine::Camera>& camera, float planeDistance);

}  // namespace qz
