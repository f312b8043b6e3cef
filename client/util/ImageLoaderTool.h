#pragma once

#include "frame/net/image/DownloadCacheInfo.h"
#include "frame/net/image/ImageDownloader.h"

namespace qz {

/// Pictures by URL through the image caches of the download service. A null `cacheInfo` is the framework's default
/// cache; a non-empty `md5` is the MD5 of the file, in hexadecimal of either case, and a cached file that has another
/// is deleted and counts as none. Main thread only.
class ImageLoaderTool {
public:
    using CacheInfo = std::shared_ptr<DownloadCacheInfo>;

    /// `behaviour` holds the texture's handle while it lives.
    static void loadTexture(const std::string& url, ImageDownloader::ImageCallback callback,
                            const std::string& md5 = "", CacheInfo cacheInfo = nullptr,
                            const Ref<QZBehaviour>& behaviour = nullptr, bool cacheInMemory = true);
    /// Into the file cache only.
    static void preDownloadFile(const std::string& url, const std::string& md5 = "", CacheInfo cacheInfo = nullptr);
    static bool checkInCache(const std::string& url, const std::string& md5 = "", CacheInfo cacheInfo = nullptr);
};

}  // namespace qz
