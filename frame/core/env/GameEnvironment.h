#pragma once

#include "engine/assets/Asset.h"

namespace qz {

/// The places of the writable storage area. A package may rename them with a built-in resource "GameEnvironment".
/// Folders end in "/". Main thread only.
class GameEnvironment : public engine::Asset {
    QZ_TYPE(GameEnvironment, engine::Asset, "QZFrame.GameEnvironment")

public:
    static void Describe(TypeBuilder<GameEnvironment>& type);
    static GameEnvironment& Instance();

    static const std::string& StoragePath();
    /// These two make their folder whenever it is missing.
    static const std::string& AssetRootPath();
    static const std::string& AssemblyFolder();
    /// The downloaded bundle catalogue.
    static std::string AssetConfigPath() { return AssetRootPath() + Instance().assetConfigFile; }
    static std::string AssemblyPath() { return AssemblyFolder() + Instance().assemblyFile; }
    /// The folder name of this platform's bundles; empty for a platform that has none.
    static std::string PlatformFolder();
    /// For a name that begins with "/": the URL of the downloaded file when there is one, else its packaged path.
    static std::string GetPathFromExternalOrInternal(const std::string& fileName);

    std::string assetRootFolder = "Assets/";
    std::string assetConfigFile = "AssetDatabase.manifest";
    std::string assemblyFolder = "AssemblyFolder/";
    std::string assemblyFile = "AssemblyFile";
};

}  // namespace qz
