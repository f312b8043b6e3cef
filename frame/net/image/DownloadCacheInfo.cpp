/*
 * Provides four shared image cache presets, each built by the first call to its accessor. Later
 * calls return the same object, so a change to its public fields is seen by all who hold it, and a
 * preference changed after the first call does not reach it.
 */
#include "frame/net/image/DownloadCacheInfo.h"

#include "frame/core/app/QZFrameConfig.h"
#include "runtime/Immortal.h"

namespace qz {
namespace {

struct Preset {
    Preset(const char* defaultFolder, const char* key, int files, int images)
        : info(New<DownloadCacheInfo>(files, images, QZFrameConfig::GetPath(defaultFolder, key))) {}

    std::shared_ptr<DownloadCacheInfo> info;
};

}  // namespace

const std::shared_ptr<DownloadCacheInfo>& DownloadCacheInfo::Temp_Cache() {
    static Immortal<Preset> preset("Cache/Temp", "TempCache", 100, 6);
    return preset->info;
}

const std::shared_ptr<DownloadCacheInfo>& DownloadCacheInfo::Stranger_Cache() {
    static Immortal<Preset> preset("Cache/StrangerHead", "StrangerHeadCache", 100, 5);
    return preset->info;
}

const std::shared_ptr<DownloadCacheInfo>& DownloadCacheInfo::Friend_Cache() {
    // Up to 300 files on disk and 10 images in memory.
    static Immortal<Preset> preset("Cache/FriendHead", "FriendHeadCache", 300, 10);
    return preset->info;
}

const std::shared_ptr<DownloadCacheInfo>& DownloadCacheInfo::Activity_Cache() {
    static Immortal<Preset> preset("Cache/ActivityImage", "ActivityImageCache", 100, 10);
    return preset->info;
}

}  // namespace qz
