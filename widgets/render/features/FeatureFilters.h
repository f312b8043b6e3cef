#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace qz {

/// Whether the object's layer is one of the mask's.
inline bool IsOnLayer(const engine::GameObject& object, int layerMask) {
    return object.layer >= 0 && object.layer < 32 && (layerMask >> object.layer & 1);
}

/// A side of a copy made at that scale, truncated. Throws ArgumentOutOfRangeException when it comes to less than 1.
int ScaledSide(int side, float scale);

/// Takes the texture out of the global shader textures, unless another has taken its name since.
void WithdrawGlobalTexture(std::string_view name, const std::shared_ptr<engine::Texture>& texture);

}  // namespace qz
