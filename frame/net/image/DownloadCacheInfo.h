#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// The folder and the limits of one image cache.
class DownloadCacheInfo : public Object {
    QZ_TYPE(DownloadCacheInfo, Object, "QZFrame.DownloadCacheInfo")

public:
    DownloadCacheInfo(int Max_CacheFile, int Max_CacheMemory, std::string cachePath)
        : cachePath(std::move(cachePath)), Max_CacheFile(Max_CacheFile), Max_CacheMemory(Max_CacheMemory) {}

    /// The presets. Each takes its folder from the preferences at its first use.
    static const std::shared_ptr<DownloadCacheInfo>& Temp_Cache();
    static const std::shared_ptr<DownloadCacheInfo>& Stranger_Cache();
    static const std::shared_ptr<DownloadCacheInfo>& Friend_Cache();
    static const std::shared_ptr<DownloadCacheInfo>& Activity_Cache();

    /// Relative to the application's storage folder.
    std::string cachePath;
    int Max_CacheFile;
    int Max_CacheMemory;
};

}  // namespace qz
