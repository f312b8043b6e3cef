#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

namespace qz::engine {

/// Conversions between screen points and rectangles. The camera is none for an overlay canvas.
class RectTransformUtility {
public:
    /// Where the point falls on the rectangle's plane, inside it or not; none when it misses the plane.
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Ref<Camera>& camera);
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                     const Ref<Camera>& camera);
    /// A rectangle that is scaled to nothing contains no point.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Ref<Camera>& camera = nullptr);
    static Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 world);

    /// The box around the rectangle, in the other transform's space.
    static Bounds BoundsIn(const Transform& space, const RectTransform& rect);
};

}  // namespace qz::engine
