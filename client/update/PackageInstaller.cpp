#include "client/update/PackageInstaller.h"

#include "client/app/RepairMarker.h"
#include "client/update/PackageSteps.h"
#include "frame/assets/bundles/DownloadedBundles.h"
#include "frame/core/app/Build.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

constexpr const char* kRemoveList = "remove.txt";
constexpr const char* kRestartMarker = "restart";
constexpr const char* kCodeRestartMarker = "restartVM";
constexpr const char* kPackageVersionFile = "Resource.ini";
constexpr const char* kInstalledVersionFile = "Resource.ini_";
constexpr const char* kBaseVersionKey = "BaseVersionName";

}  // namespace

PackageInstaller::PackageInstaller(const ResourceUpdateModel& model)
    : root_(GameEnvironment::AssetRootPath()),
      cacheFolder_(model.DOWNLOAD_FOLDER),
      bundleFolder_(model.Dynamic_FOLDER),
      assemblyFolder_(root_ + GameEnvironment::Instance().assemblyFolder),
      installedCatalogue_(GameEnvironment::AssetConfigPath()),
      packageCatalogue_(bundleFolder_ + GameEnvironment::PlatformFolder() + "/" +
                        GameEnvironment::Instance().assetConfigFile),
      packageVersionName_(Build::packageVersionName()) {}

void PackageInstaller::Unpack(const IncConfig& plan) const {
    if (RepairMarker::Exists()) {
        // Left by one that was killed after its commit: this one must not take away a repair asked for since.
        RemoveFile(OwnedMarkerPath());
    } else {
        WriteAtomically(OwnedMarkerPath(), std::to_string(plan.VersionTo));
        RepairMarker::Write();
    }
    Extract(plan);
}

void PackageInstaller::Unpack(const FullConfig& plan) const {
    RepairMarker::Write();
    RemoveFile(installedCatalogue_);
    RemoveFolder(assemblyFolder_);
    RemoveDownloadedBundles(root_, bundleFolder_);
    Extract(plan);
}

void PackageInstaller::Extract(const PackagePlan& plan) const {
    // What a failed or killed package has left must not be taken for this one's, nor stay behind: a write that was
    // killed leaves its temporary file, which nothing else would remove.
    RemoveInstructions();
    RemoveFile(root_ + kPackageVersionFile);
    RemoveFile(packageCatalogue_);
    RemoveTemporariesOf(root_, {kRemoveList, DiffFileName, kRestartMarker, kCodeRestartMarker, kPackageVersionFile,
                                kInstalledVersionFile, RepairMarker::kFileName});
    ExtractPackage(plan.DownloadPath, root_);
}

void PackageInstaller::RemoveInstructions() const {
    for (const char* name : {kRemoveList, DiffFileName, kRestartMarker, kCodeRestartMarker}) RemoveFolder(root_ + name);
}

bool PackageInstaller::AsksForRestart(bool isCodeLoaded) const {
    return FileExists(root_ + kRestartMarker) || (isCodeLoaded && FileExists(root_ + kCodeRestartMarker));
}

void PackageInstaller::Install(bool isFull) const {
    FileUtils::removeFileList(root_ + kRemoveList, root_);
    RemoveInstructions();
    if (FileExists(packageCatalogue_)) RenameFile(packageCatalogue_, installedCatalogue_);
    File(root_, File::Mode::Read).Flush();
    Commit(isFull);
}

void PackageInstaller::Commit(bool isFull) const {
    if (FileExists(root_ + kPackageVersionFile)) {
        // The running package's own base is the one that counts, and a package may bring one, as the packer writes it.
        std::string text;
        for (const std::string& line : SplitLines(ReadTextFile(root_ + kPackageVersionFile))) {
            if (Trim(line.substr(0, line.find('='))) != kBaseVersionKey) text += line + "\n";
        }
        WriteAtomically(root_ + kInstalledVersionFile, text + "BaseVersionName = " + packageVersionName_);
    }
    try {
        RemoveFolder(root_ + kPackageVersionFile);
        if (isFull || FileExists(OwnedMarkerPath())) RepairMarker::Delete();
        RemoveFolder(cacheFolder_);
    } catch (const IOException& error) {
        Log::Error("[ResourceUpdate] installed, but not cleared up: " + error.Message());
    }
}

}  // namespace qz
