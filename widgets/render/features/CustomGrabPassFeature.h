#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderFeature.h"

namespace qz {

/// Copies the picture of a camera once, on request, into a texture that it keeps and publishes as a global shader
/// texture. Turned on by `SetEnable(true)`; it turns itself off after the copy. Main thread only.
class CustomGrabPassFeature : public engine::RenderFeature {
    QZ_TYPE(CustomGrabPassFeature, engine::RenderFeature, "QZFrame.CustomGrabPassFeature")

public:
    struct Setting {
        QZ_STRUCT(Setting, "QZFrame.CustomGrabPassFeature.Setting")
        static void Describe(TypeBuilder<Setting>& type);

        /// The global texture that shows the copy.
        std::string textureName = "_GrabTexture";
        /// The copy's size as a share of the camera's target.
        float sampleDown = 1;
        /// The layers of the cameras that are copied.
        int FilterCamearLayer = 0;
        int passEvent = engine::RenderPassEvent::kAfterTransparents;
        /// Copies through a material of the pipeline's copy shader rather than directly.
        bool useBlitMat = true;
    };

    static void Describe(TypeBuilder<CustomGrabPassFeature>& type);

    /// Whether a copy is asked for.
    static bool Enable() { return enable; }
    /// Also makes the feature created last active or inactive. Before any feature exists it only records the wish.
    static void SetEnable(bool value);

    Setting settings;

    void Create() override;
    void Dispose() override;
    void AddRenderPasses(engine::RenderContext& context) override;

private:
    class BlitPass : public engine::RenderPass {
    public:
        explicit BlitPass(const Setting& featureSetting) : setting(featureSetting) {}

        void Execute(engine::RenderContext& context) override;
        void Release();

        const Setting& setting;
        std::shared_ptr<engine::Material> BlitMat;
        /// Made by the first copy; it holds the picture until the next one.
        std::shared_ptr<engine::RenderTexture> rt;
    };

    static Ref<CustomGrabPassFeature> instance;
    static inline bool enable = false;

    BlitPass mBlitPass{settings};
};

}  // namespace qz
