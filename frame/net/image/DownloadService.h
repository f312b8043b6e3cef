#pragma once

#include "frame/core/service/ServiceBehaviour.h"
#include "frame/net/image/DownloadCacheInfo.h"
#include "frame/net/image/ImageDownloader.h"

namespace qz {

/// Owns one ImageDownloader per cache folder, and hosts their loads.
class DownloadService : public ServiceBehaviour, public IService {
    QZ_TYPE(DownloadService, ServiceBehaviour, "QZFrame.DownloadService", IService)

public:
    using Downloaders = OrderedMap<std::string, std::shared_ptr<ImageDownloader>>;

    /// None for no preset. The first request for a folder makes its downloader and sets the limits.
    std::shared_ptr<ImageDownloader> GetDownloader(const std::shared_ptr<DownloadCacheInfo>& cacheInfo);
    std::shared_ptr<ImageDownloader> GetDownloader(const std::string& cachePath, int cacheFileSize,
                                                   int cacheMemorySize);
    const Downloaders& GetDownloaderDic() const { return downloaders_; }
    std::vector<std::string> GetCacheKeys() const { return downloaders_.Keys(); }
    std::vector<std::shared_ptr<ImageDownloader>> GetCacheObjects() const { return downloaders_.Values(); }

    void CheckCachedImages();
    /// Destroys every downloader. Later requests make new ones.
    void Destory();

protected:
    Routine BindService() override;
    void OnDestroy() override;

private:
    Downloaders downloaders_;
};

}  // namespace qz
