#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderFeature.h"

namespace qz {

/// When the grab takes the camera's picture.
enum class GrabTiming { AfterOpaques = 0, AfterTransparents = 1 };
QZ_ENUM(GrabTiming, "QZFrame.GrabTiming", AfterOpaques, AfterTransparents)

struct GrabTimingExtensions {
    /// 400 or 500. Throws ArgumentOutOfRangeException, naming "grabTiming", for any other value.
    static int ToRenderPassEvent(GrabTiming grabTiming);
};

/// For every camera: copies its picture into a global shader texture and then draws `_material` over its viewport,
/// one step later. Main thread only.
class GrabPassRendererFeature : public engine::RenderFeature {
    QZ_TYPE(GrabPassRendererFeature, engine::RenderFeature, "QZFrame.GrabPassRendererFeature")

public:
    static void Describe(TypeBuilder<GrabPassRendererFeature>& type);

    GrabTiming _timing = GrabTiming::AfterTransparents;
    std::string _grabbedTextureName = "_GrabbedTexture";
    std::shared_ptr<engine::Material> _material;

    void Create() override;
    void Dispose() override;
    void AddRenderPasses(engine::RenderContext& context) override;

private:
    class GrabColorTexturePass : public engine::RenderPass {
    public:
        void SetUp(engine::RenderContext& context) override;
        void Execute(engine::RenderContext& context) override;
        void CleanUp(engine::RenderContext& context) override;

        std::string _grabbedTextureName;
        /// The temporary copy, for the drawing of one camera; it carries the name under which it is published.
        std::shared_ptr<engine::RenderTexture> _grabbedTextureHandle;
    };

    class UseColorTexturePass : public engine::RenderPass {
    public:
        void Execute(engine::RenderContext& context) override;

        std::shared_ptr<engine::Material> _material;
    };

    GrabColorTexturePass _grabColorTexturePass;
    UseColorTexturePass _useColorTexturePass;
};

}  // namespace qz
