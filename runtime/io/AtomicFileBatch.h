#pragma once

#include <mutex>
#include <set>

#include "runtime/Delegate.h"
#include "runtime/io/File.h"

namespace qz {

/// Many files, each replaced whole or not at all as by AtomicFile, with the wait for the disk put off to the end.
/// What has not been committed is removed. Any number of threads may add files at once, each its own paths.
class AtomicFileBatch {
public:
    AtomicFileBatch() = default;
    AtomicFileBatch(const AtomicFileBatch&) = delete;
    AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;
    ~AtomicFileBatch();

    /// Has `write` fill the file's replacement; when that throws, the file is no part of the batch.
    /// Missing folders are made.
    void Add(const std::string& path, const Delegate<void(File&)>& write);
    /// Takes a file that has been added out of the batch again, and removes its replacement.
    void Discard(const std::string& path);
    /// Waits for the disk on `workers` threads at once, which lets it take many files in one go, then puts every
    /// file in its place. Not while files are being added.
    void Commit(int workers = 1);

private:
    std::mutex mutex_;
    std::set<std::string> paths_;
    std::set<std::string> folders_;
};

}  // namespace qz
