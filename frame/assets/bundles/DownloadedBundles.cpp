#include "frame/assets/bundles/DownloadedBundles.h"

#include "runtime/io/File.h"
#include "runtime/text/Regex.h"

namespace qz {
namespace {

constexpr std::int64_t kLongestVersionName = 64;

/// The groups' names are not known before the version record has arrived, so their files are told by what they hold:
/// a version name and nothing else, not even a line break.
bool IsGroupVersionFile(const std::string& path) {
    return path.ends_with(".txt") && FileSize(path) <= kLongestVersionName &&
           Regex(R"(\A\S*\d\S*\z)").Find(ReadTextFile(path));
}

}  // namespace

void RemoveDownloadedBundles(const std::string& assetRoot, const std::string& bundleFolder) {
    for (const std::string& path : ListFiles(assetRoot)) {
        if (IsGroupVersionFile(path)) RemoveFile(path);
    }
    RemoveFolder(bundleFolder);
}

}  // namespace qz
