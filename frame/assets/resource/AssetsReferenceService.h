#pragma once

#include <unordered_map>

#include "frame/assets/service/LoadedAsset.h"
#include "frame/core/service/Services.h"

namespace qz {

/// Pins handles under a tag, so that a feature can let go of its assets together. Main thread only.
class AssetsReferenceService : public Object, public IService {
    QZ_TYPE(AssetsReferenceService, Object, "QZFrame.AssetsReferenceService", IService)

public:
    /// A tag holds one reference to a handle, however often that is added.
    void AddAssetRef(const std::string& tag, const Ref<LoadedAsset>& asset);
    void ClearAssetsRef(const std::string& tag);

private:
    std::unordered_map<std::string, std::vector<std::shared_ptr<LoadedAsset>>> _refAssetsDict;
};

}  // namespace qz
