#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderFeature.h"
#include "engine/scene/Script.h"

namespace qz {

/// Copies the picture of one camera every frame, blurred in two passes unless `Blur` is off, and publishes the copy
/// as a global shader texture. The blur shader reads its source as "_SourceTex_Blur1" in pass 0 and as
/// "_SourceTex_Blur2" in pass 1, and its reach from "blurRangeX" and "blurRangeY". Main thread only.
class GrabColorBufferFeature : public engine::RenderFeature {
    QZ_TYPE(GrabColorBufferFeature, engine::RenderFeature, "QZFrame.GrabColorBufferFeature")

public:
    struct Setting {
        QZ_STRUCT(Setting, "QZFrame.GrabColorBufferFeature.Setting")
        static void Describe(TypeBuilder<Setting>& type);

        /// The global texture that shows the copy.
        std::string textureName = "_BlurTexture";
        /// Read by nothing.
        int FilterCamearLayer = 0;
        /// The name of the camera's object; none copies nothing.
        std::string FilterCameraName = "Main Camera";
        /// The copy's size as a share of the camera's target.
        float sampleDown = 1;
        bool Blur = true;
        float BlurRange = 1;
        std::shared_ptr<engine::Shader> BlurShader;
        int passEvent = engine::RenderPassEvent::kBeforePostProcessing;
    };

    static void Describe(TypeBuilder<GrabColorBufferFeature>& type);

    /// Every feature of this kind that the pipeline holds, in the order of creation.
    static const std::vector<Ref<GrabColorBufferFeature>>& GrabColorBufferFeatureInstances();
    /// Switch the first of them whose asset has that name; none of that name changes nothing.
    static void SetActive(std::string_view name, bool active);
    static void SetBlurRange(std::string_view name, float blur);

    Setting settings;
    /// Made from `BlurShader` when the feature is created.
    std::shared_ptr<engine::Material> BlurMaterial;

    void Create() override;
    void Dispose() override;
    void AddRenderPasses(engine::RenderContext& context) override;

private:
    class BlitPass : public engine::RenderPass {
    public:
        BlitPass(const Setting& featureSetting, const std::shared_ptr<engine::Material>& blurMaterial)
            : setting(featureSetting), BlurMaterial(blurMaterial) {}

        void SetUp(engine::RenderContext& context) override;
        void Execute(engine::RenderContext& context) override;
        void CleanUp(engine::RenderContext& context) override;
        /// Returns the copies and takes the published one out of the global textures.
        void Release();

        const Setting& setting;
        const std::shared_ptr<engine::Material>& BlurMaterial;
        /// Names of the temporary textures, as a frame capture shows them.
        const std::string rtID1 = "GrabColorBufferFeature1";
        const std::string rtID2 = "GrabColorBufferFeature2";
        const std::string blur1SourceTexID = "_SourceTex_Blur1";
        const std::string blur2SourceTexID = "_SourceTex_Blur2";
        const std::string blurXID = "blurRangeX";
        const std::string blurYID = "blurRangeY";
        /// Taken for the drawing of one camera; the published copy, `rt1`, is kept until the next copy.
        std::shared_ptr<engine::RenderTexture> rt1;
        std::shared_ptr<engine::RenderTexture> rt2;
    };

    static Ref<GrabColorBufferFeature> Find(std::string_view name);

    BlitPass mBlitPass{settings, BlurMaterial};
};

/// Turns a copying feature on while it is enabled, with its own blur range.
class GrabColorBufferController : public engine::Script {
    QZ_TYPE(GrabColorBufferController, engine::Script, "QZFrame.GrabColorBufferController")

public:
    static void Describe(TypeBuilder<GrabColorBufferController>& type);

    /// The asset name of the feature.
    std::string GrabFeatureName = "GrabColor";
    float BlurRange = 2;

    void EnableGrabColorBuffer(bool enable);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace qz
