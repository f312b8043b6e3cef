#pragma once

#include "engine/render/Drawable.h"

namespace qz::engine {

/// Where draw calls land, and how the world is seen there.
struct View {
    RenderTexture* target = nullptr;
    /// In pixels of the target.
    Rect viewport;
    Matrix4x4 worldToClip;
    /// Without it the depth and stencil tests always pass.
    bool usesDepth = false;
    bool invertsCulling = false;
};

/// Counted since the screen was last begun.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Turns draw calls into OpenGL ES. Every operation sets all the state that it relies on. Main thread only.
class Gpu {
public:
    /// Makes the context unless there is one.
    static void Start();
    static bool IsStarted() { return started_; }

    /// Clears the viewport's stencil, and its colour and depth as asked.
    static void Clear(const View& view, std::optional<Color> color, bool depth);
    static void Draw(const View& view, const DrawCall& call);
    /// Shows the picture in the window.
    static void Present(RenderTexture& picture);
    /// Returns when everything asked for so far has been drawn.
    static void Finish();

    static inline DrawStatistics statistics;

private:
    static inline bool started_ = false;
};

}  // namespace qz::engine
