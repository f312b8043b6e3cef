#pragma once

#include "engine/assets/Asset.h"

namespace qz::engine {

class RenderContext;

/// Points in the drawing of a camera. A pass may run at any number in between, too.
struct RenderPassEvent {
    static constexpr int kBeforeRendering = 0;
    static constexpr int kBeforeOpaques = 250;
    static constexpr int kAfterOpaques = 300;
    static constexpr int kAfterSky = 400;
    static constexpr int kBeforeTransparents = 450;
    static constexpr int kAfterTransparents = 500;
    static constexpr int kBeforePostProcessing = 550;
    static constexpr int kAfterPostProcessing = 600;
    static constexpr int kAfterRendering = 1000;
};

/// A step that a feature adds to the drawing of a camera. What leaves a call is logged, and the camera goes on.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    /// Passes run in ascending order of this, equal ones in the order of enqueueing.
    int passEvent = RenderPassEvent::kAfterOpaques;

    /// Runs for every pass before the camera draws anything.
    virtual void SetUp(RenderContext& /*context*/) {}
    virtual void Execute(RenderContext& context) = 0;
    /// Runs for every pass after the camera has drawn everything.
    virtual void CleanUp(RenderContext& /*context*/) {}
};

/// An extension of the pipeline: while it is active, it may add passes to each camera that is about to draw.
/// A package installs one as a settings object among its built-in resources.
class RenderFeature : public Asset {
    QZ_TYPE(RenderFeature, Asset, "Engine.RenderFeature")

public:
    static void Describe(TypeBuilder<RenderFeature>& type) { type.Field("active", &RenderFeature::active); }

    bool active = true;

    /// Run when it joins the pipeline, and when it leaves it or the engine shuts down.
    virtual void Create() {}
    virtual void Dispose() {}
    virtual void AddRenderPasses(RenderContext& context) = 0;

protected:
    RenderFeature() = default;
};

}  // namespace qz::engine
