/*
 * Registers itself as a service at start-up, then holds the shader assets handed to it in its
 * fields, so that they stay loaded.
 */
#include "frame/core/service/ShaderManager.h"

namespace qz {

void ShaderList::Describe(TypeBuilder<ShaderList>& type) {
    type.Field("ShaderLst", &ShaderList::ShaderLst);
}

Routine ShaderManager::BindService() {
    Services::AddService<ShaderManager>(this);
    co_yield ServiceBehaviour::BindService();
}

void ShaderManager::OnShaderGameObjectLoadEnd(const Ref<engine::GameObject>& go, const std::string&) {
    const Ref<engine::GameObject> instance = engine::Instantiate(go);
    // The copy must survive scene changes, or the ShaderList found on it would be destroyed with
    // its scene.
    engine::KeepAcrossScenes(instance);
    ShaderLst_ = instance->GetComponent<ShaderList>();
}

void ShaderManager::OnShaderVariantCollectionLoadEnd(std::shared_ptr<engine::ShaderVariantCollection> collection,
                                                     const std::string&) {
    if (!collection) throw ArgumentNullException("collection");
    _shaderVariantColl = std::move(collection);
    _shaderVariantColl->WarmUp();
}

}  // namespace qz
