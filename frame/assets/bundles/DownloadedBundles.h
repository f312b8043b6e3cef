#pragma once

#include <string>
#include <vector>

namespace qz {

/// Deletes the folder of the downloaded bundles and, before it, the version files of the optional asset groups that
/// the version record has named, whose bundles lie there too. Those of groups that are named only later in the run go
/// when they are. For any thread.
void RemoveDownloadedBundles(const std::string& assetRoot, const std::string& bundleFolder);

/// Adds the groups that a version record names; when downloaded bundles were removed before, their version files go
/// now. For any thread.
void NameAssetGroups(const std::vector<std::string>& groups);

}  // namespace qz
