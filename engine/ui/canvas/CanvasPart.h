#pragma once

#include "engine/render/Camera.h"

namespace qz::engine {

class Canvas;
class CanvasGroup;
class CanvasRenderer;
class Mask;
class RectMask2D;

/// Decides which screen points may hit the graphics on its object and below it.
class ICanvasRaycastFilter {
    QZ_INTERFACE(ICanvasRaycastFilter, "Engine.ICanvasRaycastFilter")

    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) = 0;
};

/// The components of one object that shape how a canvas draws. All but the canvas are enabled.
struct CanvasParts {
    static CanvasParts Of(const SceneElement& object);

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    CanvasRenderer* renderer = nullptr;
    Mask* mask = nullptr;
    RectMask2D* clip = nullptr;
};

/// Lets one pass over an object's components find all of its CanvasParts.
class CanvasPart {
public:
    virtual ~CanvasPart() = default;

private:
    friend struct CanvasParts;

    virtual void AddTo(CanvasParts& parts) = 0;
};

inline CanvasParts CanvasParts::Of(const SceneElement& object) {
    CanvasParts parts;
    object.ForEachComponent<CanvasPart>([&](CanvasPart& part) { part.AddTo(parts); });
    return parts;
}

}  // namespace qz::engine
