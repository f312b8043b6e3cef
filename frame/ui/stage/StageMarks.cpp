/*
 * Completes a BindScreenPanel once, on first access through its getters or setters.
 */
#include "frame/ui/stage/StageMarks.h"

#include "frame/assets/resource/ResourceUtil.h"
#include "frame/ui/stage/CommonUtils.h"

namespace qz {

BindScreenPanel& BindScreenPanel::Resolved() {
    if (isResolved_) return *this;
    if (assetPathName_) std::tie(assetBundle_, assetName_) = ResourceUtil::GetAssetBundleName(*assetPathName_);
    // The asset name Shop gives ShopBehaviour; a failed search stays null and is not repeated.
    if (!monoType_) monoType_ = CommonUtils::GetTypeByName(assetName_ + "Behaviour");
    isResolved_ = true;
    return *this;
}

}  // namespace qz
