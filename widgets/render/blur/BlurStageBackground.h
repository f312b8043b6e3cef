#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Script.h"
#include "widgets/render/blur/BlurRecipe.h"

namespace qz {

/// Blurs what one camera sees into a texture that it keeps, and shows that on the raw image of its object. Without an
/// authored shader it uses the shell's.
class BlurStageBackground : public engine::Script, public BlurRecipe {
    QZ_TYPE(BlurStageBackground, engine::Script, "QZFrame.BlurStageBackground")

public:
    static void Describe(TypeBuilder<BlurStageBackground>& type);

    /// The camera of the last Blur.
    Ref<engine::Camera> targetCameraObj;

    void Blur(const Ref<engine::Camera>& cam);

protected:
    void Awake() override { m_tfTextureBlur = GetTransform(); }
    void OnDestroy() override { engine::DestroyImmediate(m_rawTexture); }

private:
    Ref<engine::Transform> m_tfTextureBlur;
    std::shared_ptr<engine::Texture2D> m_rawTexture;
};

}  // namespace qz
