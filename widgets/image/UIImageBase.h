#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/net/image/ImageDownloader.h"
#include "frame/ui/view/QZViewBehaviour.h"
#include "widgets/image/mesh/CircleImage.h"

namespace qz {

enum class UIImageLoadState { Unload = 0, Loading = 1, LoadedSuccess = 2, LoadedFail = 3 };
QZ_ENUM(UIImageLoadState, "QZFrame.UIImageLoadState", Unload, Loading, LoadedSuccess, LoadedFail)

/// Puts a picture, loaded by asset path or by URL, into a graphic of its own object and keeps the state of the load.
/// A picture that is shown stays when its handle goes; only a new one replaces it.
class UIImageBase : public QZViewBehaviour {
    QZ_TYPE(UIImageBase, QZViewBehaviour, "QZFrame.UIImageBase")

public:
    /// Loads a packaged sprite or texture, as the class wants it.
    virtual void Load(const std::string& path, Action onLoadComplete) = 0;
    /// Applies what a load delivered; none ends in LoadedFail.
    virtual void OnAsset(const std::shared_ptr<engine::EngineObject>& asset);
    /// Forgets the load or the picture's handle, and calls nobody for it.
    virtual void UnloadAsset();
    /// The text form of the target component.
    virtual std::string ToLogObject() = 0;

    /// Nothing happens for the path being loaded or shown; an empty one only unloads.
    template <class T>
    void Load(const std::string& path, Action onLoadComplete) {
        if (!BeginLoad(path, std::move(onLoadComplete))) return;
        const int load = loads_;
        const auto [bundlePath, assetName] = ResourceUtil::GetAssetBundleName(path);
        const AssetLoadCallback<T> callback{this, &UIImageBase::Delivered<T>};
        auto handle = ResourceUtil::LoadAssetToReleaseList<T>(bundlePath, assetName, callback, this);
        // A load that fails inside the call has called back already, and its callback may have begun another load,
        // whose handle and hook are the ones to keep.
        if (load != loads_) {
            if (handle) RemoveAssetFromBehaviour(handle);
            return;
        }
        _loadedAsset = std::move(handle);
        cancel_ = [handle = std::weak_ptr(_loadedAsset), callback] {
            if (const auto held = handle.lock()) held->CancelCallback(callback);
        };
    }
    /// A texture through the image downloader's default cache, kept in memory.
    void LoadHttp(const std::string& url, Action onLoadComplete);
    void Clear();

    bool IsLoadedSuccess() const { return loadState == UIImageLoadState::LoadedSuccess; }
    bool IsLoadedComplete() const {
        return loadState == UIImageLoadState::LoadedSuccess || loadState == UIImageLoadState::LoadedFail;
    }

    std::string _assetPath;
    Action _onLoadComplete;
    std::shared_ptr<LoadedAsset> _loadedAsset;
    UIImageLoadState loadState = UIImageLoadState::Unload;

private:
    /// False when the path is that of the present load or picture, or empty.
    bool BeginLoad(const std::string& path, Action onLoadComplete);
    template <class T>
    void Delivered(const std::shared_ptr<T>& asset, const std::string&) {
        if (loadState == UIImageLoadState::Loading) OnAsset(asset);
    }
    void Downloaded(const std::string& url, const ImageDownloader::Image& image,
                    const std::optional<std::string>& error);

    std::function<void()> cancel_;
    /// Loads begun, so that one begun inside another's call is told apart.
    int loads_ = 0;
};

/// Shows a sprite, or a texture as a sprite, in the image of its object.
class UIImage : public UIImageBase {
    QZ_TYPE(UIImage, UIImageBase, "QZFrame.UIImage")

public:
    void Load(const std::string& path, Action onLoadComplete) override {
        UIImageBase::Load<engine::Sprite>(path, std::move(onLoadComplete));
    }
    void OnAsset(const std::shared_ptr<engine::EngineObject>& asset) override;
    std::string ToLogObject() override;

    Ref<engine::Image> image;

protected:
    void Awake() override;
};

/// Shows a texture in the raw image of its object.
class UIRawImage : public UIImageBase {
    QZ_TYPE(UIRawImage, UIImageBase, "QZFrame.UIRawImage")

public:
    void Load(const std::string& path, Action onLoadComplete) override {
        UIImageBase::Load<engine::Texture2D>(path, std::move(onLoadComplete));
    }
    void OnAsset(const std::shared_ptr<engine::EngineObject>& asset) override;
    std::string ToLogObject() override;

    Ref<engine::RawImage> rawImage;

protected:
    void Awake() override;
};

/// Shows a texture, as a sprite, or a sprite in the circle image of its object.
class UICircleImage : public UIImageBase {
    QZ_TYPE(UICircleImage, UIImageBase, "QZFrame.UICircleImage")

public:
    void Load(const std::string& path, Action onLoadComplete) override {
        UIImageBase::Load<engine::Texture2D>(path, std::move(onLoadComplete));
    }
    void OnAsset(const std::shared_ptr<engine::EngineObject>& asset) override;
    std::string ToLogObject() override;

    Ref<CircleImage> circleImage;

protected:
    void Awake() override;
};

}  // namespace qz
