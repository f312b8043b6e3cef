#pragma once

#include <string>

namespace qz {

/// Deletes the folder of the downloaded bundles and, before it, the version files of the optional asset groups, whose
/// bundles lie there too. For any thread.
void RemoveDownloadedBundles(const std::string& assetRoot, const std::string& bundleFolder);

}  // namespace qz
