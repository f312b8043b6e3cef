#pragma once

#include "engine/scene/Scene.h"

namespace qz::engine {

/// The folder that the packer writes and the player runs. Its failures throw, with one line that says what is wrong.
class Package {
public:
    static constexpr const char* kDescriptionFile = "package.json";
    /// The name of the platform bundle, and the folder that holds it and the other bundles.
    static constexpr const char* kPlatform = "Android";
    static constexpr const char* kBundleFolder = "AssetBundles/Android";

    /// Sets the application's packaged path, identifier and version, and makes the built-in resources available in
    /// place of those of an earlier package. The render features among them join the pipeline.
    static void Open(const std::string& folder);
    /// Loads the scene that the open package names, with what it needs of the packaged bundles.
    static Ref<Scene> LoadFirstScene();
};

}  // namespace qz::engine
