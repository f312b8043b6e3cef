/*
 * Carries an asset handle from loading to disposal, which swaps the strong reference for a weak
 * one. The catalogue entry and the memory size are found on first demand and kept, and GetInfo
 * builds its text on that size.
 */
#include "frame/assets/service/LoadedAsset.h"

#include <limits>

#include "engine/assets/Resources.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

/// The last two parts of a path.
std::string ShortName(const std::string& name) {
    const auto isInside = [](std::size_t slash) { return slash != std::string::npos && slash > 0; };
    const std::size_t last = name.rfind('/');
    if (!isInside(last)) return name;
    const std::size_t previous = name.rfind('/', last - 1);
    // "Assets/UI/Icons/Coin" gives "Icons/Coin". `last` is above 0 here, so `last - 1` cannot wrap
    // round.
    const std::string tail = name.substr((isInside(previous) ? previous : last) + 1);
    return ToLower(name).starts_with("http://") ? "http..." + tail : tail;
}

}  // namespace

void LoadedAsset::Dispose() {
    ++disposalCount_;
    // The local copy keeps the request alive even if its Dispose leads to LoadRequest being
    // cleared.
    if (const auto request = LoadRequest) request->Dispose();
    // Skipped without an asset, so a second disposal keeps the weak reference of the first.
    if (Asset_) assetWeakRef = std::exchange(Asset_, nullptr);
    isAlive_ = false;
    QZObject::Dispose();
}

bool LoadedAsset::IsLoading() const {
    return LoadRequest && (IsLoaded() ? LoadRequest->HasObjectCallbacks() : LoadRequest->IsQueued());
}

std::shared_ptr<engine::EngineObject> LoadedAsset::GetWeakAssetObject() const {
    auto object = assetWeakRef.lock();
    return object && !object->IsDestroyed() ? object : nullptr;
}

const std::shared_ptr<QZAssetDesc>& LoadedAsset::AssetDesc() const {
    // A lookup that finds nothing is not remembered and runs again at the next call.
    if (!_assetDesc) _assetDesc = QZAssetDatabase::Instance().GetAssetDesc(BundlePath, AssetName, BundleLocation::Auto);
    return _assetDesc;
}

int LoadedAsset::MemorySize() const {
    if (memorySize_ != 0 || !IsLoaded()) return memorySize_;
    const auto& entry = AssetDesc();
    const std::int64_t size =
        entry && entry->MemorySize > 0 ? entry->MemorySize : engine::Resources::MemorySize(*Asset_);
    return memorySize_ = static_cast<int>(std::min<std::int64_t>(size, std::numeric_limits<int>::max()));
}

std::string LoadedAsset::GetInfo() const {
    const std::int64_t size = MemorySize();
    // Rounds up, so 1025 bytes show as 2K.
    return RefName() + (size > 0 ? Format("({0}K)", (size + 1023) / 1024) : "") + "@" + ShortName(AssetName);
}

std::string LoadedAsset::ToString() const {
    return QZObject::ToString() + (AssetName.empty() ? "" : " AssetName:" + AssetName);
}

}  // namespace qz
