/*
 * Writes each file to a temporary beside its target and renames them all in Commit. The set of
 * paths lists the finished temporaries that still await their rename; Add, Discard and Commit
 * change it under the mutex, and the destructor unlinks whatever remains in it.
 */
#include "runtime/io/AtomicFileBatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "runtime/Parallel.h"
#include "runtime/io/Path.h"

namespace qz {
namespace {

std::string TemporaryPath(const std::string& path) {
    return path + AtomicFile::kTemporaryEnding;
}

}  // namespace

AtomicFileBatch::~AtomicFileBatch() {
    for (const std::string& path : paths_) unlink(TemporaryPath(path).c_str());
}

void AtomicFileBatch::Add(const std::string& path, const Delegate<void(File&)>& write) {
    {
        const std::scoped_lock lock(mutex_);
        const std::string folder = Path::Folder(path);
        if (!folders_.contains(folder)) CreateFolder(folder);
        folders_.insert(folder);
        // Adding a path again truncates or replaces its earlier temporary, so it leaves the set
        // until the new one is complete.
        paths_.erase(path);
    }
    // Written outside the lock, so that threads can fill different files at once.
    File file(TemporaryPath(path), File::Mode::Create);
    try {
        write(file);
        // The disk starts on this file while the next ones are made, which leaves little for Commit to wait for.
        sync_file_range(file.Descriptor(), 0, 0, SYNC_FILE_RANGE_WRITE);
        file.Close();
    } catch (...) {
        unlink(TemporaryPath(path).c_str());
        throw;
    }
    const std::scoped_lock lock(mutex_);
    paths_.insert(path);
}

void AtomicFileBatch::Discard(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    if (paths_.erase(path)) unlink(TemporaryPath(path).c_str());
}

void AtomicFileBatch::Commit(int workers) {
    const std::scoped_lock lock(mutex_);
    const std::vector<std::string> paths(paths_.begin(), paths_.end());
    // Contents reach the disk before the first rename, so no target name comes to stand for
    // unwritten data.
    RunInParallel(workers, paths.size(),
                  [&](std::size_t i) { File(TemporaryPath(paths[i]), File::Mode::Read).Flush(); });
    // A path is erased only after its rename; if one throws, it and the rest stay listed for
    // cleanup.
    for (auto path = paths_.begin(); path != paths_.end(); path = paths_.erase(path)) {
        RenameFile(TemporaryPath(*path), *path);
    }
    const std::vector<std::string> folders(folders_.begin(), folders_.end());
    folders_.clear();
    RunInParallel(workers, folders.size(),
                  [&](std::size_t i) { File(Path::Combine(folders[i], "."), File::Mode::Read).Flush(); });
}

}  // namespace qz
