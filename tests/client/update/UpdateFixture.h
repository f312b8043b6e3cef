#pragma once

#include <map>

#include "client/app/AppClientController.h"
#include "client/app/RepairMarker.h"
#include "client/patch/PatchWriter.h"
#include "client/update/ResourceUpdateController.h"
#include "engine/net/Network.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/io/Digest.h"
#include "runtime/io/Zip.h"
#include "runtime/text/Format.h"
#include "tests/support/HttpServer.h"
#include "tests/support/UiTest.h"

namespace qz::test {

/// File contents by their path below some root.
using Files = std::map<std::string, std::string>;

inline std::string TextOf(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

inline Files ReadTree(const std::string& root) {
    Files files;
    for (const std::string& path : ListFiles(root, Listing::Recursive))
        files[path.substr(root.size())] = TextOf(ReadFile(path));
    return files;
}

/// Adds the patch of one file to a package, and its line to the list.
inline void AddPatch(Files& package, const std::string& path, const std::string& before, const std::string& after,
                     const std::string& list = "diff.txt") {
    package[path + "_diff"] = TextOf(patch::MakePatch(AsBytes(before), AsBytes(after)));
    package[list] += Format("{0}|{1:X8}|{2:X8}\n", path, Crc32(AsBytes(before)), Crc32(AsBytes(after)));
}

/// A client of version 1.0.0 with a CDN, whose version record announces 1.0.1.
class UpdateFixture : public UiTest {
protected:
    void SetUp() override {
        engine::Network::SetTrustFile(certificate.File());
        UiTest::SetUp();
        StepUntilDone(VersionInfo::Initialize());
        root = GameEnvironment::AssetRootPath();
        Configure();
    }

    void Configure() {
        // As at start-up: the client controller chooses the environment before the addresses are known.
        InstanceManager::GetController<AppClientController>();
        config = InstanceManager::GetModel<ConfigModel>();
        TakeLogs("需要设置服务器环境");
        config->hotupdateUrl = cdn.Url("/res");
        config->setConfig(ConfigModel::CG_AndroidVersion(), record);
        model = InstanceManager::GetModel<ResourceUpdateModel>();
        controller = InstanceManager::GetController<ResourceUpdateController>();
    }

    /// Forgets what is in memory and reads the disk, as a new process does; `catalogue` is the packaged one.
    void StartAgain(std::string_view catalogue) {
        InstanceManager::GetManager().Reset();
        Services::GetAssetService()->UnloadAll();
        AssetBundleManager::UnloadAllAssetBundle();
        QZAssetDatabase::Instance().Load(catalogue);
        AssetBundleManager::LoadManifestExternal("Android");
        StepUntilDone(VersionInfo::Initialize());
        Configure();
    }

    void StepUntilDone(const Routine& routine) {
        system->StartCoroutine(routine);
        ASSERT_TRUE(StepUntil([&] { return routine.IsDone(); }));
    }

    std::string Zip(const Files& files) {
        const std::string path = scratch / "package.zip";
        ZipWriter zip(path);
        for (const auto& [name, text] : files) zip.Add(name, AsBytes(text), {.level = 1});
        zip.Finish();
        return TextOf(ReadFile(path));
    }

    /// Puts an archive on the CDN and gives its entry for the record.
    Json Publish(const std::string& name, const std::string& archive) {
        cdn.Serve("/res/" + name, {.body = archive});
        return Json::Object({{"downloadUrl", name}, {"size", archive.size()}, {"crc", Crc32(AsBytes(archive))}});
    }

    /// The packages that were asked for since the last call, each once.
    std::vector<std::string> TakeDownloads() {
        const std::vector<HttpRequest> requests = cdn.Requests();
        std::vector<std::string> names;
        for (; seenRequests_ < requests.size(); ++seenRequests_) {
            const std::string name = requests[seenRequests_].Path().substr(std::string_view("/res/").size());
            if (names.empty() || names.back() != name) names.push_back(name);
        }
        return names;
    }

    void Put(const Files& files) const {
        for (const auto& [path, text] : files) WriteAtomically(root + path, text);
    }

    const Certificate certificate;
    HttpServer cdn{&certificate};
    TempFolder scratch;
    Json record = Json::Object({{"versionName", "1.0.1"}, {"versionCode", 1000100}, {"assemblyVersion", "1.0.0"}});
    std::string root;
    std::shared_ptr<ConfigModel> config;
    std::shared_ptr<ResourceUpdateModel> model;
    std::shared_ptr<ResourceUpdateController> controller;

private:
    std::size_t seenRequests_ = 0;
};

}  // namespace qz::test
