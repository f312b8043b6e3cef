/*
 * Sizes scaled copies and withdraws global textures for the grab features.
 */
#include "widgets/render/features/FeatureFilters.h"

#include "engine/render/Shader.h"
#include "runtime/Numeric.h"
#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

int ScaledSide(int side, float scale) {
    // 1081 at 0.5 is 540.5 and becomes 540; 3 at 0.25 is 0.75 and becomes 0, which throws.
    const int scaled = Truncate<int>(static_cast<float>(side) * scale);
    if (scaled < 1) throw ArgumentOutOfRangeException(Format("A scale of {0} leaves no pixel of {1}", scale, side));
    return scaled;
}

void WithdrawGlobalTexture(std::string_view name, const std::shared_ptr<Texture>& texture) {
    const auto* published = Shader::Globals().Find<std::shared_ptr<Texture>>(name);
    // A name with nothing published is left as it is.
    if (published && *published == texture) Shader::Globals().Set(name, std::shared_ptr<Texture>());
}

}  // namespace qz
