#pragma once

#include "engine/assets/SceneManager.h"
#include "frame/core/event/QZEventArgs.h"
#include "frame/core/service/ServiceBehaviour.h"

namespace qz {

class IAssetService;

/// The service through which stages load and unload the scenes in bundles. Main thread only.
class ISceneLoad : public IService {
    QZ_INTERFACE(ISceneLoad, "QZFrame.ISceneLoad", IService)

    using SceneLoadEvent = Event<Object&, const QZEventArgs*>;

    /// Raised, with the loader and no data, for every scene that has loaded, whoever asked for it.
    virtual SceneLoadEvent& SceneLoadEndHandler() = 0;

    /// Replaces the loaded scenes with the one of that name from the bundle "scene/<name>".
    virtual void LoadScene(const std::string& scene) = 0;
    virtual void LoadScene(const std::string& assetBundle, const std::string& levelName, bool isAddtive,
                           bool isAsync) = 0;
    /// Does nothing when a name is empty.
    virtual void UnloadScene(const std::string& assetBundle, const std::string& levelName) = 0;
    /// Whether the asset service is loading anything, not only a scene.
    virtual bool Loading() const = 0;
};

/// The framework's ISceneLoad. If it was started before the asset service, loading a scene throws.
class SceneLoader : public ServiceBehaviour, public ISceneLoad {
    QZ_TYPE(SceneLoader, ServiceBehaviour, "QZFrame.SceneLoader", ISceneLoad)

public:
    SceneLoadEvent& SceneLoadEndHandler() override { return _SceneLoadHandler; }
    void LoadScene(const std::string& scene) override;
    void LoadScene(const std::string& assetBundle, const std::string& levelName, bool isAddtive, bool isAsync) override;
    void UnloadScene(const std::string& assetBundle, const std::string& levelName) override;
    bool Loading() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
    Routine BindService() override;

private:
    void OnSceneLoaded(const Ref<engine::Scene>& scene, engine::LoadSceneMode mode);

    Ref<IAssetService> _AssetService;
    SceneLoadEvent _SceneLoadHandler;
};

}  // namespace qz
