#pragma once

// The steps that the main resources and the optional groups share. Each is a routine for the main thread, and leaves
// its result behind a pointer into the routine that waits for it.

#include "client/update/ResourceUpdateModel.h"
#include "runtime/Routine.h"

namespace qz {

/// Runs `work` on a worker. What it throws is logged and is its failure. It may outlive the routine, so it must own
/// what it uses.
Routine RunFileWork(Action work, bool* succeeded = nullptr);

/// Tells whether the file at the plan's path has the plan's size and CRC, and deletes it when it has not.
Routine CheckCachedPackage(PackagePlan plan, bool* matches);

/// Gets DOWNLAOD and then, at the end, NONE; the bytes done, the bytes in all, and the KiB a second.
using DownloadReport = Delegate<void(UPDATE_STATE, int, int, int)>;

/// Downloads the package and checks it likewise. Failures of the transfer stay with the downloader's retry dialog.
/// Once `isAbandoned`, if given, says so, the download is closed and reports nothing more.
Routine DownloadPackage(PackagePlan plan, float reportSeconds, DownloadReport report, Delegate<bool()> isAbandoned,
                        bool* matches);

/// Throws unless every entry has been written. For a worker.
void ExtractPackage(const std::string& archive, const std::string& root);

/// Removes the temporary files that killed writes of these files, named relative to `root`, left: an installer's own
/// files, which the next package need not hold and so would not replace. For a worker.
void RemoveTemporariesOf(const std::string& root, const std::vector<std::string>& names);

/// Lets the installations of one set of files take turns. The turn ends with this object.
class InstallTurn {
public:
    /// No group has this name.
    static constexpr const char* kMainResources = "";

    explicit InstallTurn(std::string name) : name_(std::move(name)) {}
    InstallTurn(const InstallTurn&) = delete;
    InstallTurn& operator=(const InstallTurn&) = delete;
    ~InstallTurn();

    Routine Wait();

private:
    std::string name_;
    bool isHeld_ = false;
};

}  // namespace qz
