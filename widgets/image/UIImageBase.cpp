#include "widgets/image/UIImageBase.h"

#include "client/util/Texture2DUtility.h"
#include "engine/platform/Console.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/service/Services.h"
#include "frame/net/image/DownloadService.h"

namespace qz {
namespace {

std::shared_ptr<ImageDownloader> DefaultDownloader() {
    const Ref<DownloadService> service = Services::GetService<DownloadService>();
    return service ? service->GetDownloader(QZFrameConfig::Instance().GetDefautCacheInfo()) : nullptr;
}

}  // namespace

bool UIImageBase::BeginLoad(const std::string& path, Action onLoadComplete) {
    // A path that was unloaded, or failed, is loaded again.
    if (path == _assetPath && (loadState == UIImageLoadState::Loading || loadState == UIImageLoadState::LoadedSuccess))
        return false;
    UnloadAsset();
    if (path.empty()) return false;
    _assetPath = path;
    _onLoadComplete = std::move(onLoadComplete);
    loadState = UIImageLoadState::Loading;
    return true;
}

void UIImageBase::OnAsset(const std::shared_ptr<engine::EngineObject>& asset) {
    loadState = asset ? UIImageLoadState::LoadedSuccess : UIImageLoadState::LoadedFail;
    if (const Action callback = _onLoadComplete) callback();
}

void UIImageBase::UnloadAsset() {
    loadState = UIImageLoadState::Unload;
    if (const auto cancel = std::exchange(cancel_, nullptr)) cancel();
    if (const auto handle = std::exchange(_loadedAsset, nullptr)) RemoveAssetFromBehaviour(handle);
}

void UIImageBase::LoadHttp(const std::string& url, Action onLoadComplete) {
    if (!BeginLoad(url, std::move(onLoadComplete))) return;
    const std::shared_ptr<ImageDownloader> downloader = DefaultDownloader();
    if (!downloader) return;
    const ImageDownloader::ImageCallback callback{this, &UIImageBase::Downloaded};
    cancel_ = [weak = std::weak_ptr(downloader), url, callback] {
        if (const auto held = weak.lock()) held->UnLoad(url, callback);
    };
    downloader->LoadFromCacheOrDownloadToBehaviour(url, true, callback, false, "", this);
}

void UIImageBase::Downloaded(const std::string& url, const ImageDownloader::Image& image,
                             const std::optional<std::string>& error) {
    // A newer request replaced this one, or the view was unloaded meanwhile.
    if (url != _assetPath || loadState != UIImageLoadState::Loading) return;
    cancel_ = nullptr;
    if (image) return OnAsset(image);
    engine::Console::Error(error.value_or("no image for " + url));
    OnAsset(nullptr);
}

void UIImageBase::Clear() {
    UnloadAsset();
    _assetPath.clear();
    _onLoadComplete = nullptr;
}

void UIImage::Awake() {
    UIImageBase::Awake();
    image = GetComponent<engine::Image>();
}

void UIImage::OnAsset(const std::shared_ptr<engine::EngineObject>& asset) {
    if (image) {
        if (const auto sprite = Cast<engine::Sprite>(asset)) image->SetSprite(sprite);
        if (const auto texture = Cast<engine::Texture2D>(asset))
            image->SetSprite(Texture2DUtility::Texture2Sprite(texture));
    }
    UIImageBase::OnAsset(asset);
}

std::string UIImage::ToLogObject() {
    return image ? image->ToString() : "null";
}

void UIRawImage::Awake() {
    UIImageBase::Awake();
    rawImage = GetComponent<engine::RawImage>();
}

void UIRawImage::OnAsset(const std::shared_ptr<engine::EngineObject>& asset) {
    if (const auto texture = Cast<engine::Texture2D>(asset); texture && rawImage) rawImage->SetTexture(texture);
    UIImageBase::OnAsset(asset);
}

std::string UIRawImage::ToLogObject() {
    return rawImage ? rawImage->ToString() : "null";
}

}  // namespace qz
