#pragma once

#include "frame/core/component/QZUIBehaviour.h"
#include "frame/net/image/DownloadCacheInfo.h"
#include "frame/net/image/ImageDownloader.h"

namespace qz {

/// Shows a picture from a URL, through the image downloader and its caches, in its child "image", with the child's
/// own sprite as the default while it loads. Only the answer for the last URL asked is taken; a destroyed view gets
/// none.
class NetImageView : public QZUIBehaviour {
    QZ_TYPE(NetImageView, QZUIBehaviour, "QZFrame.NetImageView")

public:
    static void Describe(TypeBuilder<NetImageView>& type);

    using LoadedCallback = Delegate<void(const Ref<NetImageView>& view, bool success)>;

    /// Through the framework's default cache.
    void Load(const std::string& url, bool cacheInMemory, bool needHideImage = false, bool isAgainLoad = false,
              LoadedCallback onLoadedCallback = nullptr, bool needResetDefaultImg = false);
    void Load(const std::string& url, bool cacheInMemory, const std::shared_ptr<DownloadCacheInfo>& cacheInfo,
              bool needHideImage = false, bool isAgainLoad = false, LoadedCallback onLoadedCallback = nullptr,
              bool needResetDefaultImg = false);

    void SaveDefaultImageSprite();
    void ReSetDefaultImage();
    void OnImageDownloaded(const std::string& url, const ImageDownloader::Image& asset,
                           const std::optional<std::string>& error);

    bool IsLoaded() const { return _IsLoaded; }
    bool LoadFailed() const { return _loadFailed; }

    Ref<engine::GameObject> ImageGo;
    std::string DownloadUrl;
    bool CacheInMemory = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ImageDownloader> Downloader() const;

    bool _IsLoaded = false;
    bool _loadFailed = false;
    LoadedCallback _onLoadedCallback;
    std::shared_ptr<DownloadCacheInfo> _cacheInfo;
    std::shared_ptr<engine::Sprite> defaultImgSprite;
    /// Every URL that was asked and not answered, with its downloader.
    std::vector<std::pair<std::weak_ptr<ImageDownloader>, std::string>> pending_;
};

}  // namespace qz
