#include "client/script/FrameNotifiers.h"

namespace qz {

void LevelLoadNotifier::OnConstructed() {
    EventNotifier::OnConstructed();
    engine::SceneManager::SceneLoaded() += {this, &LevelLoadNotifier::OnSceneLoaded};
}

void LevelLoadNotifier::OnDestroy() {
    engine::SceneManager::SceneLoaded() -= {this, &LevelLoadNotifier::OnSceneLoaded};
    EventNotifier::OnDestroy();
}

void LevelLoadNotifier::OnDiscard() {
    engine::SceneManager::SceneLoaded() -= {this, &LevelLoadNotifier::OnSceneLoaded};
    EventNotifier::OnDiscard();
}

void LevelLoadNotifier::OnSceneLoaded(const Ref<engine::Scene>& scene, engine::LoadSceneMode mode) {
    // Templates are made too, and listen, but only what is in a scene has a script to tell.
    const Ref<engine::GameObject> object = GetGameObject();
    if (!object || object->GetScene() == engine::Scene::Dormant()) return;
    engine::Console::Log("LevelLoadNotifier OnSceneLoaded:" + (scene ? scene->ToString() : std::string("null")) +
                         " mode:" + Value(mode).ToString());
    Forward([](IScriptBehaviourProxy& proxy) { proxy.OnSceneLoaded(); });
}

}  // namespace qz
