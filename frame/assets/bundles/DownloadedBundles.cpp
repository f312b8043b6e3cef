#include "frame/assets/bundles/DownloadedBundles.h"

#include <mutex>
#include <set>

#include "runtime/Immortal.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"

namespace qz {
namespace {

constexpr std::string_view kVersionFileEnding = ".txt";

/// A group's version file is its name followed by ".txt" in the asset root, and nothing on the disk tells it from a
/// game's own text file: so only the groups that a version record has named are known.
struct AssetGroups {
    std::mutex lock;
    std::set<std::string> names;
    /// The files that were version files of groups not named yet when the downloaded bundles were removed.
    std::set<std::string> orphans;
};

AssetGroups& Groups() {
    static Immortal<AssetGroups> groups;
    return *groups;
}

std::string VersionFileOf(const std::string& root, const std::string& group) {
    return ConfinePath(root, group + std::string(kVersionFileEnding));
}

}  // namespace

void RemoveDownloadedBundles(const std::string& assetRoot, const std::string& bundleFolder) {
    AssetGroups& groups = Groups();
    {
        const std::scoped_lock hold(groups.lock);
        for (const std::string& group : groups.names) RemoveFile(VersionFileOf(assetRoot, group));
        if (FolderExists(assetRoot)) {
            for (const std::string& path : ListFiles(assetRoot)) {
                if (path.ends_with(kVersionFileEnding)) groups.orphans.insert(path);
            }
        }
    }
    RemoveFolder(bundleFolder);
}

void NameAssetGroups(const std::vector<std::string>& groups) {
    AssetGroups& known = Groups();
    const std::scoped_lock hold(known.lock);
    for (const std::string& group : groups) known.names.insert(group);
    for (auto orphan = known.orphans.begin(); orphan != known.orphans.end();) {
        const bool isNamed = known.names.contains(Path::Stem(*orphan));
        if (isNamed) RemoveFile(*orphan);
        orphan = isNamed ? known.orphans.erase(orphan) : std::next(orphan);
    }
}

}  // namespace qz
