/*
 * Describes the manifest's fields for reflection and walks its direct dependencies breadth first
 * to find the indirect ones, comparing names without regard to case.
 */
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
    const auto named = [](std::string_view name) {
        return [name](std::string_view other) { return EqualsIgnoreCase(name, other); };
    };
    std::vector<std::string> reached{std::string(bundleName)};
    // The list is both result and queue, and the index stays valid while it grows. With a needing
    // b, and b needing a and c, it becomes a, b, c, and b, c is returned.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const auto bundle = std::ranges::find_if(bundles, named(reached[i]), &Bundle::name);
        if (bundle == bundles.end()) continue;
        for (const std::string& dependency : bundle->dependencies) {
            if (std::ranges::none_of(reached, named(dependency))) reached.push_back(dependency);
        }
    }
    reached.erase(reached.begin());
    return reached;
}

}  // namespace qz::engine
