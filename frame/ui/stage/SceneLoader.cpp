/*
 * Passes load requests to the asset service kept by BindService, while completion comes back
 * separately, through the engine's scene event that Awake subscribes to and OnDestroy drops, and
 * is raised again for the stages.
 */
#include "frame/ui/stage/SceneLoader.h"

#include "frame/assets/service/IAssetService.h"
#include "runtime/text/Format.h"

namespace qz {

void SceneLoader::Awake() {
    ServiceBehaviour::Awake();
    engine::SceneManager::SceneLoaded() += {this, &SceneLoader::OnSceneLoaded};
}

void SceneLoader::OnDestroy() {
    engine::SceneManager::SceneLoaded() -= {this, &SceneLoader::OnSceneLoaded};
    ServiceBehaviour::OnDestroy();
}

Routine SceneLoader::BindService() {
    _AssetService = Services::GetAssetService();
    Services::AddService<ISceneLoad>(this);
    co_return;
}

void SceneLoader::LoadScene(const std::string& scene) {
    // For the scene "Town" this loads the level Town from the bundle scene/Town.
    _AssetService->loadLevel("scene/" + scene, scene, false, false);
}

void SceneLoader::LoadScene(const std::string& assetBundle, const std::string& levelName, bool isAddtive,
                            bool isAsync) {
    _AssetService->loadLevel(assetBundle, levelName, isAddtive, isAsync);
}

void SceneLoader::UnloadScene(const std::string& assetBundle, const std::string& levelName) {
    Services::GetAssetService()->UnloadLevel(assetBundle, levelName);
}

bool SceneLoader::Loading() const {
    // Gives false until BindService has found the asset service.
    return _AssetService && _AssetService->Loading();
}

void SceneLoader::OnSceneLoaded(const Ref<engine::Scene>& scene, engine::LoadSceneMode mode) {
    engine::Console::Log(Format("SceneLoader OnSceneLoaded:{0} mode:{1}", scene, mode));
    // Carries no data, so a subscriber cannot tell from the event which scene has loaded.
    _SceneLoadHandler(*this, nullptr);
}

}  // namespace qz
