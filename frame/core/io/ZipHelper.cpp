/*
 * Builds zip archives from folder trees and wraps gzip for bytes and texts. The CreateZip
 * overloads lead to one that sets the base path, opens the writer, adds each folder in turn and
 * finishes the archive. The base path is state shared with CreateZipFiles, so it must be set on
 * the same thread before that method is called.
 */
#include "frame/core/io/ZipHelper.h"

#include <algorithm>

#include "frame/core/log/LogStorage.h"
#include "frame/core/util/ByteHelper.h"
#include "runtime/io/Compression.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

// Applies to zip entries only; the gzip methods pass no level.
constexpr int kCompressionLevel = 5;

// One per thread, so archives built at the same time on different threads do not change each
// other's entry names.
thread_local std::string baseSrcFilePath;

// Files and folders are sorted together, as text and in descending order: "log/9" comes before
// "log/10". Under a size limit the entries late in the alphabet are therefore the ones kept.
std::vector<std::string> LastFirstEntriesOf(const std::string& folder) {
    std::vector<std::string> paths = ListFiles(folder);
    std::ranges::move(ListFolders(folder), std::back_inserter(paths));
    std::ranges::sort(paths, std::greater());
    return paths;
}

}  // namespace

void ZipHelper::ZipLogFolder(const std::string& zipFileName, int iDayCount, std::int64_t maxSize,
                             const std::string& startDate) {
    const std::vector<std::string> folders = LogStorage::SearchNewestDateLogFile(iDayCount, startDate);
    if (folders.empty()) return;
    const std::string base = LogStorage::LogFileName();
    RemoveFile(zipFileName);
    // Held until the archive is finished, so that whoever takes this lock to write waits while the
    // closed log files are read.
    const std::scoped_lock lock(LogStorage::writeLock());
    LogStorage::CloseLogFile();
    // The archive holds what the log files hold, so it is the owner's alone as they are.
    CreateZip(folders, base, zipFileName, maxSize, LogStorage::kFilePermissions);
}

void ZipHelper::CreateZip(const std::vector<std::string>& sourceFilePathList, const std::string& baseFilePath,
                          const std::string& destinationZipFilePath, std::int64_t maxSize) {
    CreateZip(sourceFilePathList, baseFilePath, destinationZipFilePath, maxSize, 0666);
}

void ZipHelper::CreateZip(const std::vector<std::string>& sourceFilePathList, const std::string& baseFilePath,
                          const std::string& destinationZipFilePath, std::int64_t maxSize, int permissions) {
    baseSrcFilePath = baseFilePath;
    ZipWriter zip(destinationZipFilePath, permissions);
    for (const std::string& folder : sourceFilePathList) CreateZipFiles(folder, zip, maxSize);
    // Reached only when every folder was added without an exception.
    zip.Finish();
}

void ZipHelper::CreateZip(const std::string& sourceFilePath, const std::string& baseFilePath,
                          const std::string& destinationZipFilePath) {
    CreateZip({sourceFilePath}, baseFilePath, destinationZipFilePath, -1);
}

void ZipHelper::CreateZipFiles(const std::string& sourceFilePath, ZipWriter& zipStream, std::int64_t maxSize) {
    for (const std::string& path : LastFirstEntriesOf(sourceFilePath)) {
        // Checked before an entry, not after: with a limit of 100, an archive at 90 still takes an
        // entry that brings it to 120, and then stops. Later folders of the same archive stop here
        // at once.
        if (maxSize > 0 && zipStream.Size() >= maxSize) return;
        if (FolderExists(path)) {
            // Leaving out `maxSize` means no limit inside the sub-folder; its size counts at the
            // next check in this loop.
            CreateZipFiles(path, zipStream);
        } else if (!path.ends_with(".meta") && !path.ends_with(AtomicFile::kTemporaryEnding)) {
            // A base without its final "/" must not make the name an absolute one.
            const std::string name = TrimStart(path.substr(baseSrcFilePath.size()), "/");
            // Only the length of the base is cut off, so each path must begin with it: "a/b/c.txt"
            // with base "a/b" becomes "c.txt". The entry carries the time of packing, not that of
            // the file.
            zipStream.Add(name, ReadFile(path), {.level = kCompressionLevel, .time = DateTime::Now()});
        }
    }
}

std::optional<Bytes> ZipHelper::GZipCompressString(std::string_view rawString) {
    return GZipCompress(AsBytes(rawString));
}

std::optional<Bytes> ZipHelper::GZipCompress(ByteView rawData) {
    if (rawData.empty()) return std::nullopt;
    return Gzip(rawData);
}

std::string ZipHelper::GZipDecompressString(ByteView zippedData) {
    // Empty input has no decompressed bytes, and the empty fallback turns that into an empty text.
    return ByteHelper::ToStr(GZipDecompress(zippedData).value_or(Bytes()));
}

std::optional<Bytes> ZipHelper::GZipDecompress(ByteView zippedData) {
    if (zippedData.empty()) return std::nullopt;
    return Gunzip(zippedData);
}

}  // namespace qz
