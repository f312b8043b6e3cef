#include "client/demo/PrefabTool.h"

#include "frame/core/app/SystemManager.h"
#include "frame/ui/stage/BaseStage.h"

namespace qz {

void PrefabTool::LoadGameObjectToBehaviour(const std::string& ABName, const std::string& AssetName,
                                           const Ref<engine::Transform>& transParent, OnObject callback, float scale,
                                           const Ref<QZBehaviour>& behaviour) {
    if (!transParent || !behaviour) return;
    behaviour->LoadGameObjectAssetToBehaviour(
        ABName, AssetName,
        [transParent, callback, scale](const std::shared_ptr<engine::GameObject>& prefab, const std::string&) {
            if (!prefab || !transParent) return;
            const Ref<engine::GameObject> instance = engine::Instantiate(prefab.get(), transParent);
            const Ref<engine::Transform> transform = instance->GetTransform();
            transform->SetLocalScale(engine::Vector3(scale));
            transform->SetLocalPosition(engine::Vector3(0));
            transform->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
            if (callback) callback(instance);
        });
}

void PrefabTool::LoadGameObjectAssetToCurrentStage(const std::string& ABName, const std::string& AssetName,
                                                   OnObject callback) {
    const Ref<BaseStage> stage = Cast<BaseStage>(SystemManager::GetStage());
    if (!stage) {
        engine::Console::Warning("[PrefabTool] There is no stage to load " + AssetName + " into");
        return;
    }
    stage->LoadGameObjectAssetToBehaviour(
        ABName, AssetName, [callback](const std::shared_ptr<engine::GameObject>& prefab, const std::string&) {
            if (callback) callback(prefab.get());
        });
}

}  // namespace qz
