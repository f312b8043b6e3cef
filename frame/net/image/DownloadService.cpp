/*
 * Hands out one ImageDownloader per cache path, so that requests for the same path share files,
 * memory and running loads. Downloaders are made on demand, registered under the relative path and
 * kept until Destory, which OnDestroy also calls.
 */
#include "frame/net/image/DownloadService.h"

#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/log/Log.h"
#include "runtime/io/File.h"

namespace qz {

std::shared_ptr<ImageDownloader> DownloadService::GetDownloader(const std::shared_ptr<DownloadCacheInfo>& cacheInfo) {
    if (!cacheInfo) return nullptr;
    return GetDownloader(cacheInfo->cachePath, cacheInfo->Max_CacheFile, cacheInfo->Max_CacheMemory);
}

std::shared_ptr<ImageDownloader> DownloadService::GetDownloader(const std::string& cachePath, int cacheFileSize,
                                                                int cacheMemorySize) {
    if (const auto* known = downloaders_.Find(cachePath)) return *known;
    const std::string folder = QZFrameConfig::Instance().AppStoragePath() + cachePath + "/";
    try {
        CreateFolder(folder);
    } catch (const IOException& error) {
        // Not fatal: the downloader logs its own file errors and can still answer from the network
        // and memory.
        Log::Error("创建目录失败：{0}", folder);
        Log::Error(error);
    }
    const auto downloader = New<ImageDownloader>(this, folder, cacheFileSize, cacheMemorySize);
    downloaders_.Add(cachePath, downloader);
    return downloader;
}

void DownloadService::CheckCachedImages() {
    for (const auto& downloader : GetCacheObjects()) downloader->CheckCachedImages();
}

void DownloadService::Destory() {
    // The map is emptied first, so a request made while a downloader is being destroyed gets a new
    // one and does not disturb this loop.
    for (const auto& [cachePath, downloader] : std::exchange(downloaders_, {})) downloader->Destroy();
}

Routine DownloadService::BindService() {
    Services::AddService<DownloadService>(this);
    co_return;
}

void DownloadService::OnDestroy() {
    Destory();
    ServiceBehaviour::OnDestroy();
}

}  // namespace qz
