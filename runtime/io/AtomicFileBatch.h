#pragma once

#include <set>

#include "runtime/Delegate.h"
#include "runtime/io/File.h"

namespace qz {

/// Many files, each replaced whole or not at all as by AtomicFile, with the wait for the disk put off to the end.
/// What has not been committed is removed.
class AtomicFileBatch {
public:
    AtomicFileBatch() = default;
    AtomicFileBatch(const AtomicFileBatch&) = delete;
    AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;
    ~AtomicFileBatch();

    /// Has `write` fill the file's replacement; when that throws, the file is no part of the batch.
    /// Missing folders are made.
    void Add(const std::string& path, const Delegate<void(File&)>& write);
    void Commit();

private:
    std::set<std::string> paths_;
    std::set<std::string> folders_;
};

}  // namespace qz
