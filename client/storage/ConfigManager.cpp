/*
 * Looks up, bounds-checks and clears the type-keyed tables behind the header's templates.
 */
#include "client/storage/ConfigManager.h"

#include "frame/core/log/Log.h"

namespace qz {

std::shared_ptr<void> ConfigManager::Find(const Type& type, bool isList) const {
    const Table* table = configMap.Find(&type);
    // The form must match too, because the callers cast the untyped content straight to an entry
    // or a list.
    if (table && table->isList == isList) return table->content;
    Log::Error("未找到配置表：{0}", type.Name());
    return nullptr;
}

bool ConfigManager::CheckIndex(int index, std::size_t count) {
    if (index >= 0 && std::cmp_less(index, count)) return true;
    Log::Error("获取配置表数据长度异常，Index:{0} Count:{1}", index, count);
    return false;
}

void ConfigManager::Dispose() {
    if (!std::exchange(isDisposed_, true)) configMap.Clear();
}

}  // namespace qz
