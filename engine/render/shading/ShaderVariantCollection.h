#pragma once

#include "engine/render/Shader.h"

namespace qz::engine {

/// A list of shaders that can be compiled ahead of their first use, so that no frame stalls for it.
class ShaderVariantCollection : public Asset {
    QZ_TYPE(ShaderVariantCollection, Asset, "Engine.ShaderVariantCollection")

public:
    static void Describe(TypeBuilder<ShaderVariantCollection>& type);

    std::vector<std::shared_ptr<Shader>> shaders;

    void WarmUp() const;
};

}  // namespace qz::engine
