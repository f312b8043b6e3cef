#pragma once

#include "client/update/ResourceUpdateModel.h"

namespace qz {

/// The file work of installing a resource package into the asset root, ordered so that a kill at any point is
/// survived. The commit point is the rename that gives "Resource.ini_" its new text: all else is on the disk before
/// it, and until then the next start decides on an update again.
///
///     killed                                      the next start
///     inside a full package                       finds the repair marker and installs the full package
///     inside an incremental one                   installs it again, or the full one when a patch no longer fits
///     the same, and the record has moved on       sees HoldsPartOfAnotherVersion and installs the full package
///     between the catalogue and the commit point  sees IsCommitWaiting and commits
///
/// Made on the main thread; a copy may then be used on a worker. Failures throw.
class PackageInstaller {
public:
    explicit PackageInstaller(const ResourceUpdateModel& model);

    /// Whether an incremental package to some other version was begun and not finished, so that the files are no
    /// longer those that this one starts from.
    bool HoldsPartOfAnotherVersion(const IncConfig& plan) const;

    void Unpack(const IncConfig& plan) const;
    /// Removes the downloaded bundles and assemblies first.
    void Unpack(const FullConfig& plan) const;

    /// About the package that has been unpacked.
    std::string PatchListPath() const { return root_ + DiffFileName; }
    bool AsksForRestart(bool isCodeLoaded) const;

    /// After unpacking and patching: deletes what the package lists, puts its catalogue in force, and commits.
    void Install(bool isFull) const;

    bool IsCommitWaiting() const;
    /// Writes the version file, and then clears up. A failure to clear up is only logged.
    void Commit(bool isFull) const;

private:
    static constexpr const char* DiffFileName = "diff.txt";

    void RemoveInstructions() const;
    void Extract(const PackagePlan& plan) const;
    std::string JournalPath() const { return cacheFolder_ + "installing"; }

    std::string root_;
    std::string cacheFolder_;
    std::string bundleFolder_;
    std::string assemblyFolder_;
    std::string installedCatalogue_;
    std::string packageCatalogue_;
    std::string packageVersionName_;
};

}  // namespace qz
