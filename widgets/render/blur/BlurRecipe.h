#pragma once

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace qz {

/// The settings that the blurring components share, and the blur that follows from them.
class BlurRecipe {
public:
    /// The blur works at the screen's size shifted right by this many bits.
    int downsample = 1;
    /// The distance between samples in the first iteration, in screen pixels.
    float blurSize = 0;
    int blurIterations = 2;
    /// Its passes 1 and 2 run in turn, and read the distance from "_Parameter".
    std::shared_ptr<engine::Shader> blurShader;

protected:
    template <class T>
    static void DescribeRecipe(TypeBuilder<T>& type) {
        type.Field("downsample", &BlurRecipe::downsample);
        type.Field("blurSize", &BlurRecipe::blurSize);
        type.Field("blurIterations", &BlurRecipe::blurIterations);
        type.Field("blurShader", &BlurRecipe::blurShader);
    }

    /// Takes the shell's blur shader when none is set.
    void UseDefaultShader();
    /// Made at the first call that has a shader; none before.
    const std::shared_ptr<engine::Material>& BlurMaterial();

    engine::Vector2Int ReducedScreenSize() const;
    /// A temporary texture, cleared to black. A failure is logged and gives none.
    static std::shared_ptr<engine::RenderTexture> TakeTexture(engine::Vector2Int size);
    static void GiveBack(std::shared_ptr<engine::RenderTexture>& texture);

    /// Blurs `source` into `result`, which may be the same, by way of `swap`.
    void RunPasses(engine::Material& material, const engine::Texture& source, engine::RenderTexture& swap,
                   engine::RenderTexture& result) const;
    /// The same with the material of BlurMaterial, by way of a temporary texture. Throws without a material.
    void RunPasses(const engine::Texture& source, engine::RenderTexture& result);

private:
    int Shift() const { return std::clamp(downsample, 0, 30); }

    std::shared_ptr<engine::Material> m_blurMaterial;
};

}  // namespace qz
