/*
 * Finds the shader, makes the material once and runs the blur as pairs of passes between two
 * textures. The material keeps the shader it was made with, so UseDefaultShader has to come before
 * the first BlurMaterial call that needs it.
 */
#include "widgets/render/blur/BlurRecipe.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/pipeline/Blit.h"
#include "frame/core/log/Log.h"
#include "runtime/ScopeExit.h"

namespace qz {

using namespace engine;

void BlurRecipe::UseDefaultShader() {
    if (!blurShader) blurShader = Resources::Load<Shader>("QZFrame/Blur");
}

const std::shared_ptr<Material>& BlurRecipe::BlurMaterial() {
    if (!m_blurMaterial && blurShader) m_blurMaterial = New<Material>(blurShader);
    return m_blurMaterial;
}

Vector2Int BlurRecipe::ReducedScreenSize() const {
    // At least 1, since a large shift brings the size down to 0.
    return {std::max(Screen::Get().Width() >> Shift(), 1), std::max(Screen::Get().Height() >> Shift(), 1)};
}

std::shared_ptr<RenderTexture> BlurRecipe::TakeTexture(Vector2Int size) {
    try {
        auto texture = RenderTexture::GetTemporary(size.x, size.y);
        texture->Clear(Color::Black());
        return texture;
    } catch (const std::exception& error) {
        Log::Error(error);
        return nullptr;
    }
}

void BlurRecipe::GiveBack(std::shared_ptr<RenderTexture>& texture) {
    RenderTexture::ReleaseTemporary(std::exchange(texture, nullptr));
}

void BlurRecipe::RunPasses(Material& material, const Texture& source, RenderTexture& swap,
                           RenderTexture& result) const {
    for (int i = 0; i < blurIterations; ++i) {
        // The first distance is scaled to the reduced size, and each round adds one. A blurSize of
        // 2, a downsample of 1 and 4 iterations give 1, 2, 3 and 4.
        const float offset = std::ldexp(blurSize, -Shift()) + static_cast<float>(i);
        material.SetVector("_Parameter", {offset, -offset, 0, 0});
        // The source is read into swap before the result is first written, which is why source and
        // result may be one texture.
        Blit(i == 0 ? source : result, swap, &material, 1);
        Blit(swap, result, &material, 2);
    }
}

void BlurRecipe::RunPasses(const Texture& source, RenderTexture& result) {
    const std::shared_ptr<Material> material = BlurMaterial();
    if (!material) throw InvalidOperationException("There is no blur shader");
    std::shared_ptr<RenderTexture> swap = TakeTexture({result.Width(), result.Height()});
    const ScopeExit giveBack([&] { GiveBack(swap); });
    // Without a swap texture the result stays as it was.
    if (swap) RunPasses(*material, source, *swap, result);
}

}  // namespace qz
