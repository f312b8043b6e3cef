/*
 * Maps a source path to a bundle and a name, with the bundle chosen by the folder.
 */
#include "engine/assets/format/AssetAddress.h"

#include "runtime/io/Path.h"
#include "runtime/text/Text.h"

namespace qz::engine {

AssetAddress AssetAddress::Of(std::string_view path) {
    if (EqualsIgnoreCase(path.substr(0, kBuiltInFolder.size()), kBuiltInFolder)) {
        return {kBuiltInBundle, std::string(path.substr(kBuiltInFolder.size()))};
    }
    const std::string folder = ToLower(Path::Folder(path));
    const bool hasOwnBundle = folder == "scene" || folder == "prefab/ui/transition";
    // Bundle names are lower-cased, while the asset's name keeps its case, which BundleIndex
    // ignores.
    return {hasOwnBundle ? ToLower(path) : folder + ".vessel3d", Path::FileName(path)};
}

}  // namespace qz::engine
