#pragma once

#include "engine/platform/Application.h"

namespace qz {

/// Where the packaged bundles are.
class AssetBundleFileLoader {
public:
    /// Their folder, with a final "/". The asset service's start-up sets it.
    static inline std::string AssetbundleFilesInternalRootPath;

    static std::string GetAssetBundleInternalFilesRelativePath() { return engine::Application::Get().packagedPath; }
};

}  // namespace qz
