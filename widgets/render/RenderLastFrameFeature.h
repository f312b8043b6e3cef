#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderFeature.h"
#include "widgets/render/RenderLastFrame.h"

namespace qz {

/// The render feature behind the freeze. Once on, it copies the UI camera's next picture, and from then on draws the
/// copy over whatever that camera renders. Main thread only.
class RenderLastFrameFeature : public engine::RenderFeature, public IRenderLastFrame {
    QZ_TYPE(RenderLastFrameFeature, engine::RenderFeature, "QZFrame.RenderLastFrameFeature", IRenderLastFrame)

public:
    struct Setting {
        QZ_STRUCT(Setting, "QZFrame.RenderLastFrameFeature.Setting")
        static void Describe(TypeBuilder<Setting>& type);

        /// Only a label.
        std::string textureName = "_GrabTexture";
        /// The camera to freeze is on one of these layers and has this name.
        int ToCamearLayer = 1 << 5;
        std::string CameraName = "UICamera";
        /// Draws the copy, which it finds as its main texture and as the global "_SourceTex".
        std::shared_ptr<engine::Material> blitMaterial;
    };

    static void Describe(TypeBuilder<RenderLastFrameFeature>& type);

    static bool StaticEnable() { return _staticEnable; }
    /// Turning it on again takes a new copy.
    static void SetStaticEnable(bool enable);

    Setting settings;

    Routine Enable() override;
    void DisableEnable() override { SetStaticEnable(false); }
    void OnRenderLastFrameEnd() override {}

    void Create() override;
    void Dispose() override;
    void AddRenderPasses(engine::RenderContext& context) override;

private:
    class RenderPass : public engine::RenderPass {
    public:
        explicit RenderPass(const Setting& featureSettings);

        void Execute(engine::RenderContext& context) override;
        void DropCopy();

    private:
        void Run(engine::RenderContext& context);

        const Setting& setting;
        /// The engine knows a texture by its name.
        const std::string screenCopyID = "_ScreenCopyTexture";
        /// Held for as long as the freeze lasts.
        std::shared_ptr<engine::RenderTexture> screenCopy_;
    };

    static Ref<RenderLastFrameFeature> instance;
    static inline bool _staticEnable = false;
    /// The next execution copies instead of drawing.
    static inline bool enableGrabLastFrame = false;

    RenderPass mRenderPass{settings};
};

}  // namespace qz
