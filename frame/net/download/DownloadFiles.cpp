/*
 * Names the files of a download and supplies its fragment table, either read back from an earlier
 * start or newly made for a temporary file of full length.
 */
#include "frame/net/download/DownloadFiles.h"

#include "frame/net/http/HttpRequestService.h"
#include "runtime/io/Digest.h"
#include "runtime/text/Format.h"

namespace qz {

DownloadFiles::DownloadFiles(std::string_view url, const std::string& destPath, bool inPlace)
    : destPath(destPath),
      tempPath(inPlace ? destPath : destPath + HttpRequestService::tempFile_dotName),
      cfgPath(destPath + HttpRequestService::cfg_dotName),
      ID_HASH(UrlHash(url)) {}

int DownloadFiles::UrlHash(std::string_view url) {
    return static_cast<int>(Crc32(AsBytes(url)));
}

std::string DownloadFiles::TooLargeText(std::int64_t size) {
    // Adding 1 after the division keeps the amount above zero: a size exactly at the limit asks
    // for 1M.
    return Format("Storage space is seriously insufficient. Please clean it up {0}M and try again ",
                  (size - kSizeLimit) / (1 << 20) + 1);
}

std::shared_ptr<FlagmentManager> DownloadFiles::Resume(std::int64_t size) const {
    const auto table = New<FlagmentManager>();
    if (!FileExists(tempPath) || !table->DeserializeFromFile(cfgPath, ID_HASH)) return nullptr;
    const int total = table->getTotalSize();
    // StartAfresh gives the file its full length at once, so its size confirms the total and says
    // nothing about progress.
    return total == FileSize(tempPath) && (size <= 0 || total == size) ? table : nullptr;
}

std::shared_ptr<FlagmentManager> DownloadFiles::StartAfresh(int size, int flagmentSize) const {
    // Goes first, so that a failing resize cannot leave old progress beside a changed file.
    RemoveFile(cfgPath);
    File(tempPath, File::Mode::Update).Resize(size);
    return New<FlagmentManager>(size, flagmentSize);
}

}  // namespace qz
