/*
 * Serves images by URL from memory, then from a file, then from the network. A request joins the
 * waiters for its URL in pending_; the first one starts whatever load is needed, and a decoded
 * file or a download ends in Accept, which lists the image in memory before DoCallback answers the
 * waiters together. A missing pending_ entry means that nobody wants the URL, and the steps of a
 * download check for it before they save or answer. Callbacks may call back into this class, so
 * its state is settled before they run.
 */
#include "frame/net/image/ImageDownloader.h"

#include "frame/core/app/SystemManager.h"
#include "frame/core/log/Log.h"
#include "frame/core/util/QZCallback.h"
#include "frame/net/http/HttpRequestService.h"
#include "frame/net/image/DownloadService.h"
#include "runtime/io/Digest.h"
#include "runtime/io/Path.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

using Error = std::optional<std::string>;

constexpr int kRetryTimes = 2;
constexpr int kTimeOut = 5;

// Without a behaviour the SystemManager retains the handle; without either, nobody does and only
// the log tells.
void RetainFor(const Ref<QZBehaviour>& behaviour, const std::shared_ptr<LoadedAsset>& handle, const std::string& url) {
    if (behaviour) return behaviour->addToReleaseListAndRetain(handle);
    if (const auto& system = SystemManager::getInstance()) system->addToReleaseListAndRetain(handle);
    Log::Error("[ImageDownloader]LoadFromCacheOrDownloadToBehaviour ERROR: behaviour is null url:" + url);
}

void Delete(const std::string& path) try { RemoveFile(path); } catch (const IOException& error) {
    Log::Warn("[ImageDownloader]Delete {0} error:{1}", path, error.Message());
}

}  // namespace

// A negative file limit becomes 0, since CheckCachedImages uses it as an unsigned offset. The
// memory limit is kept as given: at 0 or below, AddToCache still holds one image.
ImageDownloader::ImageDownloader(Ref<DownloadService> host, std::string cachePath, int maxFileCaches,
                                 int maxMemoryCache)
    : CachePath(std::move(cachePath)),
      host_(std::move(host)),
      _maxFileCaches(std::max(maxFileCaches, 0)),
      _maxMemoryCache(maxMemoryCache),
      memory_(New<LoadedAssetContainer>(CachePath)) {}

void ImageDownloader::LoadFromCacheOrDownloadToBehaviour(const std::string& url, bool cacheInMemory,
                                                         const ImageCallback& callback, bool isAgainLoad,
                                                         const std::string& fileName,
                                                         const Ref<QZBehaviour>& behaviour) {
    // Copies what it captures, as the answer may come long after this call returns. The handle is
    // retained before the callback can act on the image.
    const auto answer = [=](const Handle& handle, const Image& image, const Error& error) {
        if (image) RetainFor(behaviour, handle, url);
        if (!image) {
            Log::Error("[ImageDownloader]LoadFromCacheOrDownloadToBehaviour obj is null. ERROR: {0} url:{1}", error,
                       url);
        } else if (error) {
            Log::Error("[ImageDownloader]LoadFromCacheOrDownloadToBehaviour ERROR: {0} url:{1}", error, url);
        }
        if (callback) callback(url, image, error);
    };
    LoadFromCacheOrDownload(url, cacheInMemory, {callback, answer}, isAgainLoad, fileName);
}

void ImageDownloader::PreDownloadFromHttp(const std::string& url, const std::string& fileName,
                                          const FileCallback& callback) {
    const auto answer = [=](const Handle&, const Image&, const Error& error) {
        if (callback) callback(url, error);
    };
    if (CheckInCache(url, fileName)) return answer(nullptr, nullptr, std::nullopt);
    LoadFromCacheOrDownload(url, true, {nullptr, answer}, false, fileName);
}

void ImageDownloader::LoadFromCacheOrDownload(std::string url, bool cacheInMemory, Waiter waiter, bool isAgainLoad,
                                              std::string fileName) {
    if (url.empty()) return;
    const std::string path = GetLocalPath(url, fileName);
    if (path.empty())
        return waiter.answer(nullptr, nullptr, "The file name leads out of the cache folder: " + fileName);

    // A callback run below may release the last outside reference to this downloader.
    const auto self = Shared(this);
    // Read before the entry is made, since pending_[url] creates it. The first request sees false
    // and goes on to load; a second one sees true and waits for that load.
    const bool wasPending = pending_.Contains(url);
    pending_[url].push_back(std::move(waiter));
    const Handle handle = FindInMemory(url);
    if (handle) DoCallback(url, handle, std::nullopt);
    if (wasPending || (handle && !isAgainLoad)) return;
    if (const Image image = isAgainLoad ? nullptr : LoadFile(path)) return Accept(url, image, cacheInMemory);
    Download(url, cacheInMemory, fileName);
}

ImageDownloader::Image ImageDownloader::LoadFile(const std::string& path) try {
    if (!FileExists(path)) return nullptr;
    const auto texture = New<engine::Texture2D>();
    texture->Import(ReadFile(path));
    return texture;
} catch (const Exception& error) {
    Log::Warn("[ImageDownloader]LoadFile {0} error:{1}", path, error.Message());
    // A file that cannot be read or decoded would fail each time; without it the request goes on
    // to the network, which can replace it.
    Delete(path);
    return nullptr;
}

void ImageDownloader::Download(const std::string& url, bool cacheInMemory, const std::string& fileName) {
    const auto save = [=, this](const std::shared_ptr<engine::WebRequest>& request) {
        if (!request->Error().empty() || !pending_.Contains(url) || !request->downloadHandler) return;
        SaveImageData(url, request->downloadHandler->Data(), fileName);
    };
    const auto accept = [=, this](const Image& image) { Accept(url, image, cacheInMemory); };
    const auto fail = [=, this](const std::string& error) {
        if (pending_.Contains(url)) DoCallback(url, nullptr, error);
    };
    const Routine load =
        HttpRequestService::GetRequestTexture(url, {this, accept}, kRetryTimes, {this, fail}, kTimeOut, {this, save});
    const engine::RoutineHandle running = host_ ? host_->StartCoroutine(load) : nullptr;
    // Answers at once; an entry left in pending_ would make later requests wait for a load that
    // never started.
    if (!running) return fail("The download service is not running");
    std::erase_if(loads_, [](const auto& earlier) { return earlier.expired(); });
    loads_.push_back(running);
}

void ImageDownloader::Accept(const std::string& url, const Image& image, bool cacheInMemory) {
    // After UnLoad(url) and a new request, two loads may run for one URL: the first to arrive
    // answers, and the other finds no entry and ends here.
    if (!pending_.Contains(url)) return;
    if (!image) return DoCallback(url, nullptr, "The response is not an image");
    // A handle that its last holder has released is still listed, and would hide the new one.
    Remove(url);
    DoCallback(url, AddToCache(url, image, cacheInMemory), std::nullopt);
}

void ImageDownloader::DoCallback(const std::string& url, const Handle& handle, const Error& err) {
    std::vector<Waiter> waiters;
    try {
        waiters = std::move(pending_.At(url));
    } catch (const KeyNotFoundException& error) {
        return Log::Error("[ImageDownloader]Error:{2} @DoCallback url={0} Tasks.Count={1}", url, pending_.Count(),
                          error.Message());
    }
    // Removed before the waiters are called, so a callback that asks for the same URL again makes
    // a new entry and does not change the list being walked.
    pending_.Remove(url);
    // Taken once, since a callback may release the handle before the others have had their turn.
    const Image image = handle ? handle->GetAsset<engine::Texture2D>() : nullptr;
    for (const Waiter& waiter : waiters) QZCallback::CallActionWithTryCatch([&] { waiter.answer(handle, image, err); });
}

void ImageDownloader::UnLoad(const std::string& url, const ImageCallback& callback) {
    auto* waiters = pending_.Find(url);
    if (!waiters || !callback) return;
    const auto found = std::ranges::find(*waiters, callback, &Waiter::callback);
    // Takes out one waiter only, even if the callback was registered twice. The entry stays when
    // its list is empty, so the load still saves and caches the image.
    if (found != waiters->end()) waiters->erase(found);
}

ImageDownloader::Handle ImageDownloader::FindInMemory(const std::string& url) {
    const Handle handle = Contains(url) ? memory_->GetLoaedAsset(url) : nullptr;
    return handle && handle->IsLoaded() ? handle : nullptr;
}

ImageDownloader::Image ImageDownloader::GetValue(const std::string& url) {
    const Handle handle = FindInMemory(url);
    return handle ? handle->GetAsset<engine::Texture2D>() : nullptr;
}

std::shared_ptr<LoadedAsset> ImageDownloader::Add(const std::string& url, Image obj, bool cacheable) {
    return memory_->NewLoaedAsset(CachePath, url, cacheable, std::move(obj));
}

std::shared_ptr<LoadedAsset> ImageDownloader::AddToCache(const std::string& url, Image obj, bool cacheable) {
    // RemoveCount walks the positions: with a limit of 5 and a full list, it removes 0, 1, 2, 3,
    // 4, then 0 again. Testing Count() first avoids a remainder by zero when the limit is 0.
    // Accept has already removed an older image of this URL, so a replacement in a full list
    // evicts no other.
    if (Count() > 0 && Count() >= _maxMemoryCache) Remove(static_cast<int>(RemoveCount++ % Count()));
    return Add(url, std::move(obj), cacheable);
}

std::string ImageDownloader::PathOf(const std::string& url, const std::string& fileName) {
    if (!fileName.empty()) return ConfinePath(CachePath, fileName);
    std::string& name = fileNames_[url];
    // Hashed once per URL and then remembered. The name is 32 hex digits, so no character of the
    // URL reaches the path. Another recipe would no longer find the files already saved.
    if (name.empty()) name = ToUpper(ToHex(Md5(Md5(AsBytes(url)))));
    return CachePath + name;
}

std::string ImageDownloader::GetLocalPath(const std::string& url, const std::string& fileName) try {
    return PathOf(url, fileName);
} catch (const ArgumentException&) {
    return {};
}

bool ImageDownloader::CheckInCache(const std::string& url, const std::string& fileName) try {
    return FileExists(PathOf(url, fileName));
} catch (const Exception& error) {
    Log::Warn("[ImageDownloader]CheckInCache {0} error:{1}", url, error.Message());
    return false;
}

void ImageDownloader::SaveImageData(const std::string& url, ByteView data, const std::string& fileName) try {
    if (data.empty()) return Log::Warn("[ImageDownloader]SaveImageData data is nill...");
    WriteAtomically(PathOf(url, fileName), data);
    UpdateImageData(url, data, fileName);
} catch (const Exception& error) {
    Log::Warn("[ImageDownloader]SaveImageData {0} error:{1}", url, error.Message());
}

void ImageDownloader::UpdateImageData(const std::string& url, ByteView data, const std::string& fileName) {
    for (const auto& other : host_->GetCacheObjects()) {
        // Other folders get the new bytes only where they already have this file; the folder of
        // this downloader has just been written.
        if (other->CachePath == CachePath || !other->CheckInCache(url, fileName)) continue;
        try {
            WriteAtomically(other->PathOf(url, fileName), data);
            // Drops the old texture, so the next request there reads the new file.
            other->Remove(url);
        } catch (const Exception& error) {
            Log::Warn("[ImageDownloader]UpdateImageData {0} error:{1}", url, error.Message());
        }
    }
}

void ImageDownloader::CheckCachedImages() try {
    const std::vector<std::string> paths = ListFiles(CachePath);
    if (std::ssize(paths) <= _maxFileCaches) return;
    std::vector<std::pair<DateTime, std::string>> files;
    for (const std::string& path : paths) files.emplace_back(FileCreationTime(path), path);
    std::ranges::sort(files, std::greater());
    // Newest come first: with a limit of 300 and 320 files, entries 300 to 319 go. The early
    // return above keeps the offset within the list.
    for (const auto& [created, path] : std::span(files).subspan(_maxFileCaches)) Delete(path);
} catch (const IOException& error) {
    Log::Warn("[ImageDownloader]CheckCachedImages {0} error:{1}", CachePath, error.Message());
}

void ImageDownloader::Destroy() {
    // Cleared first, so a load that still reports during the steps below finds no waiter.
    pending_.Clear();
    memory_->Dispose();
    for (const auto& load : std::exchange(loads_, {})) {
        if (const auto running = load.lock()) running->Stop();
    }
}

}  // namespace qz
