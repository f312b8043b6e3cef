#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace qz::engine {

/// Draws `source` over the whole of `destination`, as the "_MainTex" of that pass of the material (-1: every pass),
/// or as a plain copy without one. Throws ArgumentException when the two are the same texture.
void Blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr, int pass = -1);

/// The quad that covers clip space, with texture coordinates from (0, 0) to (1, 1).
const Mesh& FullScreenMesh();

}  // namespace qz::engine
