#include "engine/assets/AssetBundleManifest.h"

#include <algorithm>

#include "runtime/text/Text.h"

namespace qz::engine {

void AssetBundleManifest::Bundle::Describe(TypeBuilder<Bundle>& type) {
    type.Field("name", &Bundle::name);
    type.Field("dependencies", &Bundle::dependencies);
}

void AssetBundleManifest::Describe(TypeBuilder<AssetBundleManifest>& type) {
    type.Field("bundles", &AssetBundleManifest::bundles);
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
    std::vector<std::string> reached{ToLower(bundleName)};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const auto bundle = std::ranges::find(bundles, reached[i], &Bundle::name);
        if (bundle == bundles.end()) continue;
        for (const std::string& dependency : bundle->dependencies) {
            if (std::ranges::find(reached, dependency) == reached.end()) reached.push_back(dependency);
        }
    }
    reached.erase(reached.begin());
    return reached;
}

}  // namespace qz::engine
