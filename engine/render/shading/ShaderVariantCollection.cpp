/*
 * Reflects a list of shaders imported from ".shaders.json" and warms them up in list order,
 * skipping null entries.
 */
#include "engine/render/shading/ShaderVariantCollection.h"

namespace qz::engine {

void ShaderVariantCollection::Describe(TypeBuilder<ShaderVariantCollection>& type) {
    type.Mark(ImportedFrom{".shaders.json"});
    type.Field("shaders", &ShaderVariantCollection::shaders);
}

void ShaderVariantCollection::WarmUp() const {
    for (const auto& shader : shaders) {
        if (shader) shader->WarmUp();
    }
}

}  // namespace qz::engine
