/*
 * Each entry point resolves a downloader for the wanted cache, hands it the work and passes the
 * result through one shared MD5 check. A mismatch removes both the file and the downloader's own
 * entry, so the check changes the cache as well as answering. Without a download service, loading
 * reports an error through the callback, preloading does nothing and the cache query answers
 * false.
 */
#include "client/util/ImageLoaderTool.h"

#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/log/Log.h"
#include "frame/core/service/Services.h"
#include "frame/net/image/DownloadService.h"
#include "runtime/io/Digest.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

// Null when the service is absent, so a caller tests the result before using it.
std::shared_ptr<ImageDownloader> DownloaderOf(ImageLoaderTool::CacheInfo cacheInfo) {
    const Ref<DownloadService> service = Services::GetService<DownloadService>();
    if (!service) {
        Log::Warn("[ImageLoaderTool] there is no download service");
        return nullptr;
    }
    return service->GetDownloader(cacheInfo ? cacheInfo : QZFrameConfig::Instance().GetDefautCacheInfo());
}

/// Deletes the cached file, and the picture made from it, when its MD5 is not the expected one.
bool KeepsDigest(ImageDownloader& downloader, const std::string& url, const std::string& md5) {
    // No expected digest means nothing to compare, so the file is not even opened.
    if (md5.empty()) return true;
    const std::string path = downloader.GetLocalPath(url);
    try {
        // Lowering both sides makes "AB12" and "ab12" equal. The temporary File ends with this
        // condition, before the removal below.
        if (ToLower(ToHex(Md5(File(path, File::Mode::Read)))) == ToLower(md5)) return true;
    } catch (const IOException& error) {
        // A file that cannot be read fails the check, but nothing is removed for it.
        Log::Warn("[ImageLoaderTool] " + error.Message());
        return false;
    }
    Log::Warn("[ImageLoaderTool] the MD5 of {0} is not {1}", url, md5);
    RemoveFile(path);
    downloader.Remove(url);
    return false;
}

}  // namespace

void ImageLoaderTool::loadTexture(const std::string& url, ImageDownloader::ImageCallback callback,
                                  const std::string& md5, CacheInfo cacheInfo, const Ref<QZBehaviour>& behaviour,
                                  bool cacheInMemory) {
    const auto downloader = DownloaderOf(std::move(cacheInfo));
    if (!downloader) {
        if (callback) callback(url, nullptr, "There is no download service");
        return;
    }
    // The downloader receives this callback, so a strong pointer in it could make the downloader
    // keep itself alive. A failed load has no picture and goes straight on to the caller with its
    // own error.
    const auto check = [callback, md5, weak = std::weak_ptr(downloader)](const std::string& loaded,
                                                                         const ImageDownloader::Image& image,
                                                                         const std::optional<std::string>& error) {
        const auto owner = weak.lock();
        if (image && owner && !KeepsDigest(*owner, loaded, md5)) {
            if (callback) callback(loaded, nullptr, "The MD5 of the picture is not " + md5);
            return;
        }
        if (callback) callback(loaded, image, error);
    };
    downloader->LoadFromCacheOrDownloadToBehaviour(url, cacheInMemory, md5.empty() ? callback : check, false, "",
                                                   behaviour);
}

void ImageLoaderTool::preDownloadFile(const std::string& url, const std::string& md5, CacheInfo cacheInfo) {
    const auto downloader = DownloaderOf(std::move(cacheInfo));
    if (!downloader) return;
    // The result of the check is ignored here: what counts is that a wrong file is removed after a
    // successful download.
    downloader->PreDownloadFromHttp(
        url, "",
        [md5, weak = std::weak_ptr(downloader)](const std::string& loaded, const std::optional<std::string>& error) {
            if (const auto owner = weak.lock(); owner && !error) KeepsDigest(*owner, loaded, md5);
        });
}

bool ImageLoaderTool::checkInCache(const std::string& url, const std::string& md5, CacheInfo cacheInfo) {
    const auto downloader = DownloaderOf(std::move(cacheInfo));
    // The order matters: the digest is only computed for a file that the cache reports, and a
    // false answer may mean that the file has just been deleted.
    return downloader && downloader->CheckInCache(url) && KeepsDigest(*downloader, url, md5);
}

}  // namespace qz
