#pragma once

#include "engine/platform/Application.h"
#include "frame/core/service/ServiceBehaviour.h"

namespace qz {

/// Base of the asset service: where the bundles are, its start-up, and the loading of scenes.
class BaseLoader : public ServiceBehaviour {
    QZ_TYPE(BaseLoader, ServiceBehaviour, "QZFrame.BaseLoader")

public:
    /// "/AssetBundles/", unless the settings name another folder.
    static const std::string& kAssetBundlesPath();
    /// The application package, in a form that HttpRequestService reads.
    static std::string GetRelativePath();
    /// Empty for a platform that has none.
    static std::string GetPlatformFolderForAssetBundles();
    static std::string GetPlatformFolderForAssetBundles(engine::Platform platform);

    /// Loads a template and puts an instance of it into the active scene.
    Routine Load(std::string assetBundleName, std::string assetName);
    Routine LoadLevel(std::string assetBundleName, std::string levelName, bool isAdditive, bool isAsync = true);

protected:
    /// Reads the packaged catalogue and manifest, and then the downloaded ones. Failures are only logged.
    Routine InitializeAssetService();
    /// Runs before a scene load starts.
    virtual Routine PrapareLevelload();
};

}  // namespace qz
