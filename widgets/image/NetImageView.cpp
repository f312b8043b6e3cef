/*
 * Requests a picture by URL and puts the answer into the image component of ImageGo. Load records
 * the URL, the callback and the cache, enters the request in pending_ and passes OnImageDownloaded
 * to the downloader. Each answer leaves pending_, but only one whose URL equals DownloadUrl
 * changes the picture, the flags or calls back. OnDestroy withdraws what is still pending.
 */
#include "widgets/image/NetImageView.h"

#include "engine/platform/Console.h"
#include "engine/ui/graphics/Image.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/service/Services.h"
#include "frame/net/image/DownloadService.h"

namespace qz {

void NetImageView::Describe(TypeBuilder<NetImageView>& type) {
    type.Field("ImageGo", &NetImageView::ImageGo, UIObjectAttribute("image"));
}

void NetImageView::Awake() {
    QZUIBehaviour::Awake();
    SaveDefaultImageSprite();
}

void NetImageView::SaveDefaultImageSprite() {
    const Ref<engine::Image> image = ImageGo ? ImageGo->GetComponent<engine::Image>() : nullptr;
    if (image) defaultImgSprite = image->GetSprite();
}

void NetImageView::ReSetDefaultImage() {
    const Ref<engine::Image> image = ImageGo ? ImageGo->GetComponent<engine::Image>() : nullptr;
    // Without a saved sprite the present picture stays, since setting null would blank the image.
    if (image && defaultImgSprite) image->SetSprite(defaultImgSprite);
}

void NetImageView::Load(const std::string& url, bool cacheInMemory, bool needHideImage, bool isAgainLoad,
                        LoadedCallback onLoadedCallback, bool needResetDefaultImg) {
    Load(url, cacheInMemory, QZFrameConfig::Instance().GetDefautCacheInfo(), needHideImage, isAgainLoad,
         std::move(onLoadedCallback), needResetDefaultImg);
}

void NetImageView::Load(const std::string& url, bool cacheInMemory, const std::shared_ptr<DownloadCacheInfo>& cacheInfo,
                        bool needHideImage, bool isAgainLoad, LoadedCallback onLoadedCallback,
                        bool needResetDefaultImg) {
    // Only _IsLoaded is reset here; _loadFailed keeps the previous result until the next answer,
    // so it is meaningful only while _IsLoaded is true.
    _IsLoaded = false;
    if (!ImageGo) InitObjectProperty(*this, GetGameObject());
    if (needHideImage && ImageGo) ImageGo->SetActive(false);
    if (needResetDefaultImg) ReSetDefaultImage();
    DownloadUrl = url;
    CacheInMemory = cacheInMemory;
    _onLoadedCallback = std::move(onLoadedCallback);
    _cacheInfo = cacheInfo;
    const std::shared_ptr<ImageDownloader> downloader = Downloader();
    // With no download service or no cache info nothing is requested, and _IsLoaded stays false.
    if (!downloader) return;
    // Entered before the request, so that an answer given inside the call finds its entry to
    // erase.
    pending_.emplace_back(downloader, url);
    downloader->LoadFromCacheOrDownloadToBehaviour(url, cacheInMemory, {this, &NetImageView::OnImageDownloaded},
                                                   isAgainLoad, "", this);
}

void NetImageView::OnImageDownloaded(const std::string& url, const ImageDownloader::Image& asset,
                                     const std::optional<std::string>& error) {
    // Done before the check of the URL, because a late answer is an answer too and needs no
    // withdrawal in OnDestroy.
    std::erase_if(pending_, [&](const auto& entry) { return entry.second == url; });
    // The answer for an earlier URL comes too late.
    if (url != DownloadUrl) return;
    if (error) engine::Console::Error("图片下载失败：" + *error);
    // Only a delivered picture shows the child again. After a failure it stays as Load left it,
    // hidden if needHideImage was set.
    if (asset && ImageGo) {
        ImageGo->SetActive(true);
        if (const Ref<engine::Image> image = ImageGo->GetComponent<engine::Image>()) {
            const auto size = engine::Vector2(asset->Width(), asset->Height());
            // The sprite covers the whole texture, with its pivot in the middle: one of 200 by 100
            // gives the rectangle 0, 0, 200, 100.
            image->SetSprite(engine::Sprite::Create(asset, {0, 0, size.x, size.y}, {0.5f, 0.5f}));
        }
        _loadFailed = false;
    }
    if (!asset) _loadFailed = true;
    _IsLoaded = true;
    // Taken out first: the callback may start another load, which sets its own.
    if (const LoadedCallback callback = std::exchange(_onLoadedCallback, nullptr)) callback(this, !_loadFailed);
}

std::shared_ptr<ImageDownloader> NetImageView::Downloader() const {
    const Ref<DownloadService> service = Services::GetService<DownloadService>();
    return service && _cacheInfo ? service->GetDownloader(_cacheInfo) : nullptr;
}

void NetImageView::OnDestroy() {
    const ImageDownloader::ImageCallback callback{this, &NetImageView::OnImageDownloaded};
    // The list is emptied first, so an answer during UnLoad cannot change the entries being
    // walked. A downloader that is already gone is skipped.
    for (const auto& [weak, url] : std::exchange(pending_, {})) {
        if (const auto downloader = weak.lock()) downloader->UnLoad(url, callback);
    }
    QZUIBehaviour::OnDestroy();
}

}  // namespace qz
