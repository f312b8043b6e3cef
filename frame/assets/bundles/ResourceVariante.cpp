/*
 * Redirects a request to a variant by changing both names together or neither.
 */
#include "frame/assets/bundles/ResourceVariante.h"

#include "frame/assets/bundles/AssetBundleManager.h"

namespace qz {

bool ResourceVariante::CheckAssetVariante(std::string& assetbundle, std::string& assetName) {
    if (_variantName.empty() || !AssetBundleManager::CheckAssetBundleExist(assetbundle + _variantName)) return false;
    // With the suffix "_hd", "icons" and "Sun" become "icons_hd" and "Sun_hd".
    assetbundle += _variantName;
    assetName += _variantName;
    return true;
}

}  // namespace qz
