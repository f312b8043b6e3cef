#pragma once

#include "engine/render/Camera.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/pipeline/RenderFeature.h"

namespace qz::engine {

/// Draws the screen: the cameras by ascending depth, then the overlay. Main thread only.
class RenderPipeline {
public:
    /// Off, a frame still brings geometry up to date but draws nothing. Explicit drawing is not affected.
    static inline bool drawsFrames = true;
    /// Swaps front and back faces for the cameras that begin from now on, as a mirrored view needs.
    static inline bool invertCulling = false;

    /// Draws the whole screen now, into RenderTexture::OfScreen().
    static void DrawScreen();
    /// Of the last drawing of the screen, and whatever has been drawn since.
    static const DrawStatistics& Statistics() { return Gpu::statistics; }

    /// Raised just before a camera's settings are read and it draws.
    static Event<Camera&>& BeginCameraRendering();
    /// Raised when a camera has drawn everything it sees.
    static Event<Camera&>& EndCameraRendering();

    /// In the order of adding. Adding one twice, or removing one that is not there, does nothing.
    static const std::vector<std::shared_ptr<RenderFeature>>& Features();
    static void AddFeature(const std::shared_ptr<RenderFeature>& feature);
    static void RemoveFeature(std::shared_ptr<RenderFeature> feature);

private:
    friend class Camera;
    friend class Drawable;

    /// From the first call on, frames draw.
    static void JoinFrameLoop();
    static void RunFrame();
    static void Render(const Ref<Camera>& camera);
    static bool HasOverlay();
    static void DrawAll();
    static void DrawCamera(const Ref<Camera>& camera);
};

}  // namespace qz::engine
