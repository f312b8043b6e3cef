/*
 * Works out the places of the writable storage area, each built on the one above it: storage path,
 * asset root, assembly folder. These three paths are put together on first use and kept, so a
 * later change to the names in the environment object does not reach them. A separate lookup
 * chooses between a downloaded file and the packaged one.
 */
#include "frame/core/env/GameEnvironment.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "frame/assets/service/BaseLoader.h"
#include "frame/core/app/QZFrameConfig.h"
#include "runtime/Immortal.h"
#include "runtime/io/File.h"

namespace qz {

void GameEnvironment::Describe(TypeBuilder<GameEnvironment>& type) {
    type.Field("assetRootFolder", &GameEnvironment::assetRootFolder);
    type.Field("assetConfigFile", &GameEnvironment::assetConfigFile);
    type.Field("assemblyFolder", &GameEnvironment::assemblyFolder);
    type.Field("assemblyFile", &GameEnvironment::assemblyFile);
}

GameEnvironment& GameEnvironment::Instance() {
    static Immortal<std::shared_ptr<GameEnvironment>> _instance(
        engine::Resources::Load<GameEnvironment>("GameEnvironment"));
    // Without the resource, an object with the names given in the header takes its place, so the
    // dereference below has something to refer to.
    if (!*_instance) *_instance = New<GameEnvironment>();
    return **_instance;
}

const std::string& GameEnvironment::StoragePath() {
    static Immortal<std::string> _storagePath(QZFrameConfig::Instance().AppStoragePath());
    return *_storagePath;
}

const std::string& GameEnvironment::AssetRootPath() {
    static Immortal<std::string> _assetRootPath(StoragePath() + Instance().assetRootFolder);
    // Stands outside the static's initialiser because VersionInfo::Initialize may delete this
    // folder while the program runs; the next call then makes it again.
    CreateFolder(*_assetRootPath);
    return *_assetRootPath;
}

const std::string& GameEnvironment::AssemblyFolder() {
    static Immortal<std::string> _assemblyFolder(AssetRootPath() + Instance().assemblyFolder);
    CreateFolder(*_assemblyFolder);
    return *_assemblyFolder;
}

std::string GameEnvironment::PlatformFolder() {
    return BaseLoader::GetPlatformFolderForAssetBundles();
}

std::string GameEnvironment::GetPathFromExternalOrInternal(const std::string& fileName) {
    // The name brings its own slash: "/a.txt" is looked for at the storage path followed by
    // "Assets/a.txt".
    if (const std::string downloaded = StoragePath() + "Assets" + fileName; FileExists(downloaded)) {
        engine::Console::Log("GetPathFromExternalOrInternal externalPath:" + downloaded);
        return "file://" + downloaded;
    }
    std::string packaged = engine::Application::Get().packagedPath + fileName;
    engine::Console::Log("Android GetPathFromExternalOrInternal externalPath:" + packaged);
    return packaged;
}

}  // namespace qz
