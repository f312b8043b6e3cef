#include <atomic>
#include <set>

#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "runtime/Parallel.h"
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

/// Lowers `value` to `candidate`, unless another thread has lowered it further.
void LowerTo(std::atomic<std::size_t>& value, std::size_t candidate) {
    std::size_t seen = value;
    while (candidate < seen) {
        if (value.compare_exchange_weak(seen, candidate)) return;
    }
}

/// An entry to write, and what became of it.
struct Task {
    const ZipEntry* entry = nullptr;
    std::string path;
    /// Why the entry is left out or has failed; none while it is fine.
    std::optional<std::string> error;
    bool isWritten = false;
};

/// The files of the archive in its order, and whether two entries name one file.
std::vector<Task> PlanOf(const ZipReader& archive, const std::string& outFolder, bool& namesOneTwice) {
    std::vector<Task> tasks;
    std::set<std::string> paths;
    namesOneTwice = false;
    for (const ZipEntry& entry : archive.Entries()) {
        if (entry.isFolder) continue;
        Task& task = tasks.emplace_back(Task{.entry = &entry});
        try {
            task.path = DestinationOf(entry, outFolder);
            namesOneTwice |= !paths.insert(task.path).second;
        } catch (const std::exception& error) {
            task.error = error.what();
        }
    }
    return tasks;
}

/// Writes the entries on several threads. The outcome is the one of writing them in order: the log tells of the
/// entries left out and of the first that failed, and nothing after that one is kept. False when it has left an
/// entry out.
bool WriteEntries(const ZipReader& archive, const std::string& outFolder, const std::string& password,
                  AtomicFileBatch& batch) {
    CreateFolder(outFolder);
    bool namesOneTwice = false;
    std::vector<Task> tasks = PlanOf(archive, outFolder, namesOneTwice);
    // Where two entries name one file, the later one wins, as it can only when they are written in turn.
    const int workers = namesOneTwice ? 1 : WorkerCount();
    // Only the entries after the first that has failed are left alone: one before it may still be on its way to a
    // worker that has taken it, and must be written as it would have been in turn.
    std::atomic<std::size_t> firstFailed = tasks.size();
    RunInParallel(workers, tasks.size(), [&](std::size_t i) {
        Task& task = tasks[i];
        if (task.error || i > firstFailed) return;
        try {
            batch.Add(task.path, [&](File& file) {
                archive.Read(*task.entry, [&](ByteView piece) { file.Write(piece); }, password);
            });
            task.isWritten = true;
        } catch (const std::exception& error) {
            task.error = error.what();
            LowerTo(firstFailed, i);
        }
    });
    bool isWhole = true;
    bool isPastFailure = false;
    for (const Task& task : tasks) {
        if (isPastFailure) {
            if (task.isWritten) batch.Discard(task.path);
            continue;
        }
        if (!task.error) continue;
        Log::Error("[FileUtils] ExtractZipFile:" + *task.error);
        isWhole = false;
        isPastFailure = !task.path.empty();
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
    return Attempt([&] { batch.Commit(WorkerCount()); }) && isWhole;
}

std::int64_t FileUtils::GetExtractedZipSize(const std::string& filePath, const std::string&) {
    const ZipReader archive(filePath);
    std::uint64_t total = 0;
    for (const ZipEntry& entry : archive.Entries()) total += entry.isFolder ? 0 : entry.size;
    return static_cast<std::int64_t>(total);
}

}  // namespace qz
