// The version files and the version record. The first byte chooses: even, the rest is the downloaded resource file
// "Resource.ini_", read as at start-up; odd, it is this platform's version record from the remote configuration,
// from which the update is decided.

#include "client/app/AppClientController.h"
#include "client/config/ConfigModel.h"
#include "client/update/ResourceUpdateController.h"
#include "client/update/ResourceVersion.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/env/VersionInfo.h"
#include "frame/core/model/InstanceManager.h"
#include "fuzz/FuzzSupport.h"

using namespace qz;

namespace {

void ReadResourceFile(const std::string& text) {
    WriteAtomically(GameEnvironment::AssetRootPath() + "Resource.ini_", text);
    fuzz::RunToEnd(VersionInfo::Initialize());
    VersionInfo::ResourceVersionCode();
    VersionInfo::PackageVersionCode();
    VersionInfo::GetInt("BaseVersionName", false);
    RemoveFolder(GameEnvironment::AssetRootPath());
}

void DecideOnRecord(const std::string& text) {
    static const auto config = [] {
        InstanceManager::GetController<AppClientController>();
        const auto model = InstanceManager::GetModel<ConfigModel>();
        model->hotupdateUrl = "https://cdn.example/res";
        return model;
    }();
    Json record;
    try {
        record = Json::Parse(text);
    } catch (const JsonException&) {
        return;
    }
    config->setConfig(ConfigModel::CG_AndroidVersion(), record);
    InstanceManager::GetController<ResourceUpdateController>()->ParseUpdateVersion();
    const auto version = InstanceManager::GetModel<ResourceVersion>();
    fuzz::Refusing<Exception>([&] { version->versionCode(); });
    fuzz::Refusing<Exception>([&] { version->patchFullAssets().crc(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(fuzz::InputText(data + 1, size - 1));
    fuzz::System();
    fuzz::ForgetLogs();
    if (data[0] & 1) {
        DecideOnRecord(text);
    } else {
        ReadResourceFile(text);
    }
    return 0;
}
