#pragma once

#include "frame/core/component/QZBehaviour.h"

namespace qz {

/// Loads object templates from bundles into the release list of a component or of the current stage.
class PrefabTool {
public:
    using OnObject = Delegate<void(const Ref<engine::GameObject>&)>;

    /// Nothing without a parent. Once loaded, a copy goes under `transParent` at the origin with a uniform `scale`
    /// and is handed to `callback`.
    static void LoadGameObjectToBehaviour(const std::string& ABName, const std::string& AssetName,
                                          const Ref<engine::Transform>& transParent, OnObject callback, float scale,
                                          const Ref<QZBehaviour>& behaviour);
    /// Hands the template itself to `callback`; nothing is placed in the scene.
    static void LoadGameObjectAssetToCurrentStage(const std::string& ABName, const std::string& AssetName,
                                                  OnObject callback);
};

}  // namespace qz
