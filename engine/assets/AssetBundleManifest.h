#pragma once

#include "engine/assets/Asset.h"

namespace qz::engine {

/// Which bundles each bundle of a package refers to. It is the one asset of the platform bundle.
class AssetBundleManifest : public Asset {
    QZ_TYPE(AssetBundleManifest, Asset, "Engine.AssetBundleManifest")

public:
    static constexpr const char* kAssetName = "AssetBundleManifest";

    struct Bundle {
        QZ_STRUCT(Bundle, "Engine.AssetBundleManifest.Bundle")
        static void Describe(TypeBuilder<Bundle>& type);

        std::string name;
        /// The direct ones.
        std::vector<std::string> dependencies;
    };

    static void Describe(TypeBuilder<AssetBundleManifest>& type);

    /// The direct and indirect ones, each once and never the bundle itself. Empty for an unknown name.
    std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;

    std::vector<Bundle> bundles;
};

}  // namespace qz::engine
