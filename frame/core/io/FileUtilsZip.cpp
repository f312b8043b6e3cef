#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "runtime/io/AtomicFileBatch.h"
#include "runtime/io/Path.h"

namespace qz {
namespace {

bool Attempt(auto&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("[FileUtils] ExtractZipFile:" + std::string(error.what()));
        return false;
    }
}

std::string DestinationOf(const ZipEntry& entry, const std::string& outFolder) {
    if (entry.isLink) throw InvalidDataException("The entry " + entry.name + " is a link");
    return ConfinePath(outFolder, entry.name);
}

/// False when it has left an entry out.
bool WriteEntries(const ZipReader& archive, const std::string& outFolder, const std::string& password,
                  AtomicFileBatch& batch) {
    CreateFolder(outFolder);
    bool isWhole = true;
    for (const ZipEntry& entry : archive.Entries()) {
        if (entry.isFolder) continue;
        std::string path;
        if (!Attempt([&] { path = DestinationOf(entry, outFolder); })) {
            isWhole = false;
            continue;
        }
        batch.Add(path, [&](File& file) { archive.Read(entry, [&](ByteView piece) { file.Write(piece); }, password); });
    }
    return isWhole;
}

bool OpenAndExtract(auto source, const std::string& outFolder, const std::string& password) {
    std::optional<ZipReader> archive;
    return Attempt([&] { archive.emplace(std::move(source)); }) &&
           FileUtils::ExtractZipFile(*archive, outFolder, password);
}

}  // namespace

bool FileUtils::ExtractZipFile(const std::string& archiveFileName, const std::string& outFolder,
                               const std::string& password) {
    return OpenAndExtract(archiveFileName, outFolder, password);
}

bool FileUtils::ExtractZipFile(File s, const std::string& outFolder, const std::string& password) {
    return OpenAndExtract(std::move(s), outFolder, password);
}

bool FileUtils::ExtractZipFile(Bytes s, const std::string& outFolder, const std::string& password) {
    return OpenAndExtract(std::move(s), outFolder, password);
}

bool FileUtils::ExtractZipFile(const ZipReader& zf, const std::string& outFolder, const std::string& password) {
    AtomicFileBatch batch;
    bool isWhole = false;
    Attempt([&] { isWhole = WriteEntries(zf, outFolder, password, batch); });
    return Attempt([&] { batch.Commit(); }) && isWhole;
}

std::int64_t FileUtils::GetExtractedZipSize(const std::string& filePath, const std::string&) {
    const ZipReader archive(filePath);
    std::uint64_t total = 0;
    for (const ZipEntry& entry : archive.Entries()) total += entry.isFolder ? 0 : entry.size;
    return static_cast<std::int64_t>(total);
}

}  // namespace qz
