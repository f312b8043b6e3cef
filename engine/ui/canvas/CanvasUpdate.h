#pragma once

#include "engine/scene/RectTransform.h"

namespace qz::engine {

class Canvas;
class Graphic;

/// Brings the interface up to date, in the frame's layout phase and again before anything is drawn: canvases are
/// fitted, then dirty layouts are rebuilt, then dirty graphics, then the batches. What a rebuild dirties in turn is
/// rebuilt in the same update.
class CanvasUpdate {
public:
    /// Raised before the canvases are fitted to the screen: the moment to choose their scale.
    static Event<>& Scaling();
    /// Raised when layouts have been rebuilt, before the graphics are.
    static Event<>& LaidOut();

    /// Raised when the graphics have been rebuilt, just before the canvases take them into their batches.
    static Event<>& WillRenderCanvases();

    /// Does nothing inside an update.
    static void Run();
    static bool IsRebuildingLayout();
    /// How many times a graphic has been rebuilt since the start.
    static std::int64_t GraphicRebuildCount();

private:
    friend class Canvas;
    friend class Graphic;
    friend class LayoutRebuilder;

    struct State;

    static State& Get();
    /// The enabled ones.
    static std::vector<Canvas*>& Canvases();
    static void Enqueue(Graphic& graphic);
    static void Enqueue(RectTransform& layoutRoot);

    static void Update(bool fitToScreen);
    static void RebuildLayouts();
    static void RebuildGraphics();
};

}  // namespace qz::engine
