#pragma once

// A layout is rebuilt in four passes: horizontal inputs (children first), horizontal placement (parents first), then
// the same vertically. Axis 0 is horizontal and axis 1 vertical.

#include "engine/scene/RectTransform.h"

namespace qz::engine {

/// A place in a rectangle, row by row from the top.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
QZ_ENUM(TextAnchor, "Engine.TextAnchor", UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight)

/// 0 at the left or the top, 0.5 in the middle, 1 at the right or the bottom.
constexpr float AlignmentOnAxis(TextAnchor anchor, int axis) {
    const int index = static_cast<int>(anchor);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) / 2;
}

/// What an element asks for along one axis. A negative value leaves the answer to the object's other elements.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;
};

/// A component that has a say in the size of its object.
class ILayoutElement {
    QZ_INTERFACE(ILayoutElement, "Engine.ILayoutElement")

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual LayoutSizes GetLayoutSizes(int axis) = 0;
    /// The elements with the highest priority decide; among them the largest value does.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that places rectangles.
class ILayoutController {
    QZ_INTERFACE(ILayoutController, "Engine.ILayoutController")

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// Places the children of its object.
class ILayoutGroup : public ILayoutController {
    QZ_INTERFACE(ILayoutGroup, "Engine.ILayoutGroup", ILayoutController)
};

/// Places its own object, before a group on that object places the children.
class ILayoutSelfController : public ILayoutController {
    QZ_INTERFACE(ILayoutSelfController, "Engine.ILayoutSelfController", ILayoutController)
};

/// What an object's enabled layout elements ask for together: never negative, and preferred never below the minimum.
class LayoutUtility {
public:
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetSizes(rect, 0).min; }
    static float GetPreferredWidth(const RectTransform& rect) { return GetSizes(rect, 0).preferred; }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetSizes(rect, 0).flexible; }
    static float GetMinHeight(const RectTransform& rect) { return GetSizes(rect, 1).min; }
    static float GetPreferredHeight(const RectTransform& rect) { return GetSizes(rect, 1).preferred; }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetSizes(rect, 1).flexible; }
};

}  // namespace qz::engine
