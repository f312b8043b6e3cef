/*
 * Draws one camera into a temporary texture, blurs it in place and copies the pixels into a
 * texture of its own, so that the temporary one can go back at once. Awake must have run before
 * Blur.
 */
#include "widgets/render/blur/BlurStageBackground.h"

#include "engine/ui/graphics/RawImage.h"
#include "frame/core/log/Log.h"
#include "runtime/ScopeExit.h"
#include "widgets/render/blur/BlurCapture.h"

namespace qz {

using namespace engine;

void BlurStageBackground::Describe(TypeBuilder<BlurStageBackground>& type) {
    DescribeRecipe(type);
    type.Field("targetCameraObj", &BlurStageBackground::targetCameraObj);
}

void BlurStageBackground::Blur(const Ref<Camera>& cam) {
    if (!m_rawTexture) m_rawTexture = New<Texture2D>(ReducedScreenSize().x, ReducedScreenSize().y);
    targetCameraObj = cam;
    // Sized from the kept texture and not from the screen, which may have changed since, so that
    // the copied area fits.
    std::shared_ptr<RenderTexture> capture = TakeTexture({m_rawTexture->Width(), m_rawTexture->Height()});
    if (!capture) return Log::Error("null m_renderTexture");
    const ScopeExit restore([&, previous = RenderTexture::active] {
        // Comes before GiveBack, so that the pool does not receive a texture that is still active.
        RenderTexture::active = previous;
        GiveBack(capture);
    });

    blur::RenderFullView(cam, capture);
    UseDefaultShader();
    RunPasses(*capture, *capture);
    RenderTexture::active = capture;
    m_rawTexture->ReadPixels(capture->Area());
    m_rawTexture->filterMode = FilterMode::Bilinear;
    m_tfTextureBlur->GetComponent<RawImage>()->SetTexture(m_rawTexture);
}

}  // namespace qz
