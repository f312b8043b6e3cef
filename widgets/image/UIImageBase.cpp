/*
 * Runs one picture load at a time for a graphic and follows it through loadState. Load and
 * LoadHttp both pass BeginLoad, which drops the previous load and records the new path and
 * callback. The answer reaches the virtual OnAsset only while the state is Loading. The subclasses
 * set their graphic there first and then call the base, so the completion callback finds the
 * picture in place.
 */
#include "widgets/image/UIImageBase.h"

#include "client/util/ImageLoaderTool.h"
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

/// A sprite as it is, a texture as a sprite over the whole of it.
template <class T>
void PutSprite(const Ref<T>& target, const std::shared_ptr<engine::EngineObject>& asset) {
    // An asset that is neither a sprite nor a texture leaves the target's picture as it is.
    if (!target) return;
    if (const auto sprite = Cast<engine::Sprite>(asset)) target->SetSprite(sprite);
    if (const auto texture = Cast<engine::Texture2D>(asset))
        target->SetSprite(Texture2DUtility::Texture2Sprite(texture));
}

}  // namespace

// A repeated request for "a" while it loads or shows returns false, and its new callback is
// dropped; after LoadedFail the same call starts over.
bool UIImageBase::BeginLoad(const std::string& path, Action onLoadComplete) {
    // A path that was unloaded, or failed, is loaded again.
    if (path == _assetPath && (loadState == UIImageLoadState::Loading || loadState == UIImageLoadState::LoadedSuccess))
        return false;
    // Must come before the new values are stored, as it sets the state to Unload and runs the old
    // load's cancel hook.
    UnloadAsset();
    if (path.empty()) return false;
    _assetPath = path;
    _onLoadComplete = std::move(onLoadComplete);
    loadState = UIImageLoadState::Loading;
    // If a load counted as 5 calls back inside its own call and the callback begins number 6, Load
    // sees the difference and gives up its own handle.
    ++loads_;
    return true;
}

void UIImageBase::OnAsset(const std::shared_ptr<engine::EngineObject>& asset) {
    loadState = asset ? UIImageLoadState::LoadedSuccess : UIImageLoadState::LoadedFail;
    // Runs a copy, because the callback may call Clear or begin a load, and both replace
    // _onLoadComplete. The state is already final by then.
    if (const Action callback = _onLoadComplete) callback();
}

void UIImageBase::UnloadAsset() {
    loadState = UIImageLoadState::Unload;
    // The hook runs before the handle goes: it holds the handle only weakly, and could not cancel
    // through one already released.
    if (const auto cancel = std::exchange(cancel_, nullptr)) cancel();
    if (const auto handle = std::exchange(_loadedAsset, nullptr)) RemoveAssetFromBehaviour(handle);
}

void UIImageBase::LoadHttp(const std::string& url, Action onLoadComplete) {
    if (!BeginLoad(url, std::move(onLoadComplete))) return;
    const ImageDownloader::ImageCallback callback{this, &UIImageBase::Downloaded};
    // Without an MD5 to check, the loader hands the callback itself to the default cache, which can take it back.
    if (const std::shared_ptr<ImageDownloader> downloader = DefaultDownloader()) {
        // Set before the request, since an answer inside the call clears it; set afterwards, it
        // would outlive its load.
        cancel_ = [weak = std::weak_ptr(downloader), url, callback] {
            if (const auto held = weak.lock()) held->UnLoad(url, callback);
        };
    }
    ImageLoaderTool::loadTexture(url, callback, "", nullptr, this, true);
}

void UIImageBase::Downloaded(const std::string& url, const ImageDownloader::Image& image,
                             const std::optional<std::string>& error) {
    // A newer request replaced this one, or the view was unloaded meanwhile.
    if (url != _assetPath || loadState != UIImageLoadState::Loading) return;
    // Cleared before OnAsset, whose callback may begin another load with a hook of its own.
    cancel_ = nullptr;
    if (image) return OnAsset(image);
    engine::Console::Error(error.value_or("no image for " + url));
    OnAsset(nullptr);
}

// Also forgets the path and the callback, which UnloadAsset keeps. The graphic itself is not
// touched.
void UIImageBase::Clear() {
    UnloadAsset();
    _assetPath.clear();
    _onLoadComplete = nullptr;
}

void UIImage::Awake() {
    UIImageBase::Awake();
    // Until this has run, image is null and OnAsset records the result without showing anything.
    image = GetComponent<engine::Image>();
}

void UIImage::OnAsset(const std::shared_ptr<engine::EngineObject>& asset) {
    PutSprite(image, asset);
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
    // Only a texture is shown; the base still records any other asset as LoadedSuccess.
    if (const auto texture = Cast<engine::Texture2D>(asset); texture && rawImage) rawImage->SetTexture(texture);
    UIImageBase::OnAsset(asset);
}

std::string UIRawImage::ToLogObject() {
    return rawImage ? rawImage->ToString() : "null";
}

void UICircleImage::Awake() {
    UIImageBase::Awake();
    circleImage = GetComponent<CircleImage>();
}

void UICircleImage::OnAsset(const std::shared_ptr<engine::EngineObject>& asset) {
    // Load asks for a texture here, so PutSprite wraps it in a sprite first.
    PutSprite(circleImage, asset);
    UIImageBase::OnAsset(asset);
}

std::string UICircleImage::ToLogObject() {
    return circleImage ? circleImage->ToString() : "null";
}

}  // namespace qz
