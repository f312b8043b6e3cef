#include "client/update/ResourceUpdateModel.h"

#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/core/app/QZFrameConfig.h"

namespace qz {

bool AddBundle::IsValidGroupName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

void UpdateNoticeDialogModel::initData() {
    isSkipUpdate = ignoreForce = false;
    packageUpdateUrl.clear();
    updateType = UpdateType::None;
}

ResourceUpdateModel::ResourceUpdateModel()
    : DOWNLOAD_FOLDER(QZFrameConfig::Instance().AppStoragePath() + "ResUpdateCache/"),
      Dynamic_FOLDER(AssetBundleManager::EXTERNAL_FOLDER()) {}

}  // namespace qz
