#pragma once

#include "engine/render/shading/ShaderVariantCollection.h"
#include "frame/core/service/ServiceBehaviour.h"

namespace qz {

/// The shaders that a template lists to keep them loaded.
class ShaderList : public engine::Script {
    QZ_TYPE(ShaderList, engine::Script, "QZFrame.ShaderList")

public:
    static void Describe(TypeBuilder<ShaderList>& type);

    std::vector<std::shared_ptr<engine::Shader>> ShaderLst;
};

/// Keeps shaders alive and compiles them ahead of their first use. The game's code loads them and hands them over.
class ShaderManager : public ServiceBehaviour, public IService {
    QZ_TYPE(ShaderManager, ServiceBehaviour, "QZFrame.ShaderManager", IService)

public:
    /// Keeps a copy of the template, which carries a ShaderList, for the rest of the run.
    void OnShaderGameObjectLoadEnd(const Ref<engine::GameObject>& go, const std::string& shaderBundle);
    void OnShaderVariantCollectionLoadEnd(std::shared_ptr<engine::ShaderVariantCollection> collection,
                                          const std::string& shaderBundle);

protected:
    Routine BindService() override;

private:
    Ref<ShaderList> ShaderLst_;
    std::shared_ptr<engine::ShaderVariantCollection> _shaderVariantColl;
};

}  // namespace qz
