#pragma once

#include "client/update/ResourceUpdateModel.h"

namespace qz {

/// The file work of installing a resource package into the asset root, ordered so that a kill or a failed call at
/// any point is survived. The commit point is the rename that gives "Resource.ini_" its new text: all else is on the
/// disk before it. Before the first file of the asset root changes, the repair marker is written, so that until the
/// commit the next start repairs with the full package rather than read a mixture of two versions.
///
///     killed                                      the next start
///     inside a package                            finds the repair marker and installs the full package
///     between the commit point and the clear-up   finds the marker too, and repairs once more
///     before the asset root changed               installs the package again, from the cache when it is whole
///
/// Made on the main thread; a copy may then be used on a worker. Failures throw.
class PackageInstaller {
public:
    explicit PackageInstaller(const ResourceUpdateModel& model);

    /// Writes the repair marker first, unless a repair had already been asked for.
    void Unpack(const IncConfig& plan) const;
    /// Removes the downloaded bundles and assemblies first.
    void Unpack(const FullConfig& plan) const;

    /// About the package that has been unpacked.
    std::string PatchListPath() const { return root_ + DiffFileName; }
    bool AsksForRestart(bool isCodeLoaded) const;

    /// After unpacking and patching: deletes what the package lists, puts its catalogue in force, and commits.
    void Install(bool isFull) const;

private:
    static constexpr const char* DiffFileName = "diff.txt";

    /// Writes the version file, and then clears up. A failure to clear up is only logged.
    void Commit(bool isFull) const;

    void RemoveInstructions() const;
    void Extract(const PackagePlan& plan) const;
    /// Says that the marker was written by the incremental package being installed, which may take it away again.
    std::string OwnedMarkerPath() const { return cacheFolder_ + "installing"; }

    std::string root_;
    std::string cacheFolder_;
    std::string bundleFolder_;
    std::string assemblyFolder_;
    std::string installedCatalogue_;
    std::string packageCatalogue_;
    std::string packageVersionName_;
};

}  // namespace qz
