#pragma once

#include "runtime/Reflection.h"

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

}  // namespace qz
