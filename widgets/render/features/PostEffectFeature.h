#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/pipeline/RenderFeature.h"

namespace qz {

/// Covers the viewport of one camera with a triangle drawn in a colour, where the stencil buffer allows. Its shader
/// reads the colour as "_BaseColor" and the stencil reference as "_StencilValue". Main thread only.
class PostEffectFeature : public engine::RenderFeature {
    QZ_TYPE(PostEffectFeature, engine::RenderFeature, "QZFrame.PostEffectFeature")

public:
    struct Setting {
        QZ_STRUCT(Setting, "QZFrame.PostEffectFeature.Setting")
        static void Describe(TypeBuilder<Setting>& type);

        /// Only a label.
        std::string PostEffectInstance = "PostEffect1";
        /// The camera's object is on one of these layers and has this name.
        int FilterCamearLayer = 0;
        std::string FilterCameraName = "Main Camera";
        std::shared_ptr<engine::Shader> PostEffectShader;
        engine::Color PostEffectColor{0, 0, 0, 0.5f};
        int Stencil = 0;
        int passEvent = engine::RenderPassEvent::kBeforePostProcessing;
    };

    static void Describe(TypeBuilder<PostEffectFeature>& type);

    /// Does nothing.
    static void SetActive(std::string_view name, bool active);

    Setting settings;
    /// Made when the feature is created, the material only when a shader is set.
    std::shared_ptr<engine::Material> PostEffectMaterial;
    std::shared_ptr<engine::Mesh> FullQuadMesh;

    void Create() override;
    void Dispose() override;
    void AddRenderPasses(engine::RenderContext& context) override;

private:
    class PostEffectPass : public engine::RenderPass {
    public:
        PostEffectPass(const std::shared_ptr<engine::Material>& material, const std::shared_ptr<engine::Mesh>& mesh)
            : PostEffectMaterial(material), FullQuadMesh(mesh) {}

        void Execute(engine::RenderContext& context) override;

        const std::shared_ptr<engine::Material>& PostEffectMaterial;
        const std::shared_ptr<engine::Mesh>& FullQuadMesh;
    };

    PostEffectPass mPostEffectPass{PostEffectMaterial, FullQuadMesh};
};

}  // namespace qz
