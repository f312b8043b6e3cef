#pragma once

#include "engine/scene/EngineObject.h"

namespace qz::engine {

/// The engine's own hold on what has been loaded, which Resources::UnloadUnusedAssets ends.
class AssetCollector {
public:
    /// Holds an asset, or the root of a template.
    static void Keep(std::shared_ptr<EngineObject> loaded);
    /// Lets go of the unused assets and destroys the unused templates. Tells whether there was such a template.
    static bool Collect();
};

}  // namespace qz::engine
