#pragma once

#include "engine/assets/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace qz::engine {

class BundleContent;

enum class LoadSceneMode {
    /// Replaces the loaded scenes and becomes the active one.
    Single,
    Additive,
};
QZ_ENUM(LoadSceneMode, "Engine.LoadSceneMode", Single, Additive)

/// Loads the scenes of open bundles by name, ignoring case. One that is missing or damaged is logged, and the loaded
/// scenes stay as they were.
class SceneManager {
public:
    /// None when it failed.
    static Ref<Scene> LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    /// Ends without effect when no such scene is loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    /// Raised after the Awake and OnEnable of a scene's components, and before their Start.
    static Event<const Ref<Scene>&, LoadSceneMode>& SceneLoaded();

private:
    friend class Package;
    class Loading;

    /// Throws ContentException.
    static Ref<Scene> Enter(BundleContent& bundle, int place, LoadSceneMode mode);
};

}  // namespace qz::engine
