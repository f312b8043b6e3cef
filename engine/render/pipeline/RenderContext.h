#pragma once

#include <climits>

#include "engine/render/RenderTexture.h"
#include "engine/render/gpu/Gpu.h"
#include "engine/render/pipeline/RenderFeature.h"

namespace qz::engine {

/// The drawing of one camera, or of the overlay, while it lasts. Commands take effect at once.
class RenderContext final : public DrawContext {
public:
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;
    ~RenderContext();

    /// Features and passes always have one.
    Camera& GetCamera() const { return *camera_; }
    /// The camera's target texture, or that of the screen.
    RenderTexture& ColorTarget() const { return *target_; }

    /// For RenderFeature::AddRenderPasses. The pass, usually a member of the feature, must outlast this drawing.
    void Enqueue(RenderPass& pass);

    /// Draws as the camera sees it.
    void Draw(const DrawCall& call) override;
    /// Draws with the identity for view and projection, so that -1 to 1 spans the viewport.
    void DrawInClipSpace(const DrawCall& call);

private:
    friend class RenderPipeline;

    struct Item {
        DrawOrder order;
        Drawable* drawable;
    };

    /// Handed from one drawing to the next, so that their memory is reused.
    struct Lists {
        std::vector<std::shared_ptr<RenderFeature>> features;
        std::vector<RenderPass*> passes;
        std::vector<Item> items;
    };

    /// Null stands for the overlay.
    explicit RenderContext(Camera* camera);
    static std::vector<Lists>& SpareLists();

    void Run();
    void Clear() const;
    void CollectItems();
    void DrawItems(bool opaque);
    /// Calls the step on the passes from event `first` to event `last`.
    void RunPasses(void (RenderPass::*step)(RenderContext&), int first = INT_MIN, int last = INT_MAX);

    Camera* camera_;
    std::shared_ptr<RenderTexture> target_;
    View view_;
    Lists lists_;
    bool takesPasses_ = true;
};

}  // namespace qz::engine
