#pragma once

#include "engine/render/Texture.h"
#include "frame/assets/service/LoadedAssetContainer.h"
#include "frame/core/component/QZBehaviour.h"
#include "runtime/OrderedMap.h"

namespace qz {

class DownloadService;

/// One image cache: a folder of files and a short list of textures in memory, filled from the network. All requests
/// for a URL share one load. Main thread only.
///
/// An empty `fileName` stands for a name made from the URL; one that leads out of the folder is refused.
class ImageDownloader : public Object {
    QZ_TYPE(ImageDownloader, Object, "QZFrame.ImageDownloader")

public:
    using Image = std::shared_ptr<engine::Texture2D>;
    using ImageCallback =
        Delegate<void(const std::string& url, const Image& image, const std::optional<std::string>& error)>;
    using FileCallback = Delegate<void(const std::string& url, const std::optional<std::string>& error)>;

    ImageDownloader(Ref<DownloadService> host, std::string cachePath, int maxFileCaches, int maxMemoryCache);

    /// Absolute, with a final "/".
    const std::string CachePath;

    /// Answers from memory or the file within the call, else from the network; an empty URL is never answered.
    /// `behaviour` retains the image's handle. `isAgainLoad` passes the file over, and asks the network also after
    /// an answer from memory.
    void LoadFromCacheOrDownloadToBehaviour(const std::string& url, bool cacheInMemory, const ImageCallback& callback,
                                            bool isAgainLoad, const std::string& fileName,
                                            const Ref<QZBehaviour>& behaviour);
    void PreDownloadFromHttp(const std::string& url, const std::string& fileName = "",
                             const FileCallback& callback = nullptr);
    bool CheckInCache(const std::string& url, const std::string& fileName = "");
    /// Empty for a name that is refused.
    std::string GetLocalPath(const std::string& url, const std::string& fileName = "");

    /// Nobody is called for the URL, and what its load brings is dropped.
    void UnLoad(const std::string& url) { pending_.Remove(url); }
    void UnLoad(const std::string& url, const ImageCallback& callback);

    /// The list in memory. What leaves it stays with those who have retained it.
    Image GetValue(const std::string& url);
    bool Contains(const std::string& url) const { return memory_->Contains(url); }
    void Remove(const std::string& url) { memory_->RemoveLoadedAsset(url); }
    void Remove(int removeIndex) { memory_->RemoveLoadedAsset(removeIndex); }
    int Count() const { return memory_->Count(); }
    std::shared_ptr<LoadedAsset> Add(const std::string& url, Image obj, bool cacheable);
    /// Makes room first, taking the positions of a full list in turn.
    std::shared_ptr<LoadedAsset> AddToCache(const std::string& url, Image obj, bool cacheable);
    const LoadedAssetContainer& Memory() const { return *memory_; }

    /// Deletes the oldest files beyond the limit.
    void CheckCachedImages();
    /// Stops the loads without an answer, and disposes the handles in memory.
    void Destroy();

protected:
    void OnConstructed() override { CheckCachedImages(); }

private:
    using Handle = std::shared_ptr<LoadedAsset>;

    struct Waiter {
        /// What UnLoad knows it by.
        ImageCallback callback;
        Delegate<void(const Handle& handle, const Image& image, const std::optional<std::string>& error)> answer;
    };

    void LoadFromCacheOrDownload(std::string url, bool cacheInMemory, Waiter waiter, bool isAgainLoad,
                                 std::string fileName);
    /// None when the file is missing or useless.
    Image LoadFile(const std::string& path);
    void Download(const std::string& url, bool cacheInMemory, const std::string& fileName);
    void Accept(const std::string& url, const Image& image, bool cacheInMemory);
    void DoCallback(const std::string& url, const Handle& handle, const std::optional<std::string>& err);
    /// None unless it still holds its image.
    Handle FindInMemory(const std::string& url);
    /// Throws ArgumentException for a name that is refused.
    std::string PathOf(const std::string& url, const std::string& fileName);
    void SaveImageData(const std::string& url, ByteView data, const std::string& fileName);
    void UpdateImageData(const std::string& url, ByteView data, const std::string& fileName);

    Ref<DownloadService> host_;
    int _maxFileCaches;
    int _maxMemoryCache;
    std::uint32_t RemoveCount = 0;
    std::shared_ptr<LoadedAssetContainer> memory_;
    OrderedMap<std::string, std::vector<Waiter>> pending_;
    std::unordered_map<std::string, std::string> fileNames_;
    std::vector<std::weak_ptr<engine::RunningRoutine>> loads_;
};

}  // namespace qz
