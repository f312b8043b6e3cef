/*
 * Fetches the JSON text of tables, trying the remote configuration first, and counts finished
 * tables until the held assets can go.
 */
#include "client/storage/ConfigPreloadBase.h"

#include "client/config/ConfigModel.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/core/log/Log.h"

namespace qz {

void ConfigPreloadBase::Load(const std::string& path, const Delegate<void(const std::string&)>& onLoadComplete) {
    // "a/b/Hero" gives "Hero". Without a slash rfind gives npos, and npos + 1 wraps to 0, so the
    // whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    const auto remote = InstanceManager::GetModel<ConfigModel>();
    if (std::ranges::count(remote->ConfigNameList, name) > 0 && !remote->getConfig(name).IsNull()) {
        return onLoadComplete(remote->getConfig(name).Dump());
    }

    const auto handle = ResourceUtil::LoadAsset<engine::TextAsset>(path, [path, onLoadComplete](const auto& asset) {
        if (!asset) Log::Error("配置表加载失败：" + path);
        onLoadComplete(asset ? asset->Text() : "");
    });
    if (handle) loadedAssets.push_back(handle);
}

void ConfigPreloadBase::CheckLoadComplete() {
    if (configCount != 1) {
        --configCount;
        return;
    }
    if (onAllLoadComplete) onAllLoadComplete();
    // The handles are held until the final callback has returned, and the list is emptied before
    // the first release.
    for (const auto& handle : std::exchange(loadedAssets, {})) handle->Release();
}

}  // namespace qz
