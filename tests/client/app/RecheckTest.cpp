/*
 * Fires the network controller's disconnect and connect callbacks and reads a local HTTPS server's
 * request count to tell whether a version check ran. Publish chooses the record a check will find,
 * Reconnect arms and triggers one, and Settle waits for it and returns the server's running total,
 * so a later check shows only as a rise in that total. Time passes in single long steps, which is
 * how the tests cross the interval between checks.
 */
#include "client/app/AppClientController.h"
#include "client/app/CheckResourceUpdateController.h"
#include "client/app/ClientGameSystem.h"
#include "client/app/RepairMarker.h"
#include "client/config/ConfigModel.h"
#include "client/config/ConfigUpdateController.h"
#include "client/hotfix/HotfixAssemblyController.h"
#include "client/update/ResourceUpdateController.h"
#include "client/update/ResourceUpdateDownloader.h"
#include "engine/net/Network.h"
#include "frame/core/env/VersionInfo.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/game/NetworkController.h"
#include "runtime/text/Format.h"
#include "tests/client/app/RecordService.h"
#include "tests/support/Certificate.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/HttpServer.h"

namespace qz {
namespace {

using test::HttpResponse;

/// The re-check on its own, with a file service whose version record asks for nothing until a test publishes another.
class Recheck : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Network::SetTrustFile(certificate.File());
        const Routine versions = VersionInfo::Initialize();
        system->StartCoroutine(versions);
        ASSERT_TRUE(StepUntil([&] { return versions.IsDone(); }));
        config = InstanceManager::GetModel<ConfigModel>();
        TakeLogs("需要设置服务器环境");
        config->fileServiceUrl = files.Url("/root");
        config->hotupdateUrl = "https://127.0.0.1:1/res";
        config->ConfigNameList = {ConfigModel::CG_AndroidVersion()};
        // Has to match the folder that PublishRecord puts before the record's name in the root
        // answer.
        ConfigModel::CG_Wexlo_Folder = "dummy";
        InstanceManager::GetModel<HotfixAssemblyModel>()->enableHotUpdate = true;
        Publish(Json::Object({{"versionName", "1.0.0"}, {"versionCode", 1000000}, {"assemblyVersion", "1.0.0"}}));
        network = InstanceManager::GetController<NetworkController>();
        InstanceManager::GetController<CheckResourceUpdateController>();
    }

    void Publish(const Json& record) { test::PublishRecord(files, record); }

    /// Lets a started check finish, and tells how many requests the file service has had.
    int Settle() {
        // With no check under way the wait ends at once, so this also serves the tests that expect
        // no request.
        const auto update = InstanceManager::GetController<ConfigUpdateController>();
        EXPECT_TRUE(StepUntil([&] { return !update->isDownloading(); }, 0.002));
        Step(3, 0.002);
        return files.RequestCount();
    }

    void Reconnect() {
        // The two callbacks name different connections, so a check must not depend on the connect
        // being for the one that was lost.
        network->OnDisConnectCallback(NetworkType::Main);
        network->OnConnectCallback(NetworkType::Chat);
    }

    // Stays above the server, which is built with a pointer to it and is destroyed first.
    const test::Certificate certificate;
    test::HttpServer files{&certificate};
    std::shared_ptr<ConfigModel> config;
    std::shared_ptr<NetworkController> network;
};

TEST_F(Recheck, OnlyAConnectAfterADisconnectChecksAndAtMostOnceAnInterval) {
    Step(1, 43199);
    // At 43199 seconds the interval is not over, yet this connect uses up the disconnect. The next
    // connect, at about 43201 with no new disconnect, therefore still fetches nothing.
    Reconnect();
    EXPECT_EQ(Settle(), 0);
    EXPECT_FALSE(InstanceManager::GetModel<CheckResourcHotUpdateModel>()->disconnectLastTime);

    Step(1, 2);
    network->OnConnectCallback(NetworkType::Main);
    EXPECT_EQ(Settle(), 0);

    Reconnect();
    const int fetched = Settle();
    EXPECT_GE(fetched, 2);
    EXPECT_FALSE(ResourceUpdateDownloader::ForceRestartAppAfterResourceUpgrade);

    Step(1, 43000);
    Reconnect();
    EXPECT_EQ(Settle(), fetched);
    Step(1, 201);
    Reconnect();
    // 43000 + 201 seconds passes the interval again. The record's address is unchanged and may
    // come from the cache, so only some rise is expected, not two more requests.
    EXPECT_GT(Settle(), fetched);
}

TEST_F(Recheck, WithHotUpdateOffNothingIsFetchedYetTheConnectDisarms) {
    InstanceManager::GetModel<HotfixAssemblyModel>()->enableHotUpdate = false;
    Step(1, 43201);
    Reconnect();
    EXPECT_EQ(Settle(), 0);
    EXPECT_FALSE(InstanceManager::GetModel<CheckResourcHotUpdateModel>()->disconnectLastTime);
}

TEST_F(Recheck, ARepairSeenByTheCheckIsStillThereForTheLoadingStage) {
    // The versions equal those of the record from SetUp; the full package and the marker are what
    // differs.
    Publish(Json::Object({{"versionName", "1.0.0"},
                          {"versionCode", 1000000},
                          {"assemblyVersion", "1.0.0"},
                          {"patchFullAssets", Json::Object({{"downloadUrl", "full.zip"}, {"size", 10}, {"crc", 1}})}}));
    RepairMarker::Write();
    Step(1, 43201);
    Reconnect();
    Settle();
    EXPECT_TRUE(ResourceUpdateDownloader::ForceRestartAppAfterResourceUpgrade);
    EXPECT_TRUE(RepairMarker::Exists());
    EXPECT_EQ(InstanceManager::GetController<ResourceUpdateController>()->ParseUpdateVersion(), UpdateType::FullMode);
    // Asking whether a repair is due does not answer it.
    EXPECT_TRUE(AppClientController::IsRepairLostBundle());
    EXPECT_TRUE(AppClientController::IsRepairLostBundle());
    EXPECT_TRUE(RepairMarker::Exists());
}

TEST_F(Recheck, ReadingTheClientSystemManagerOfAnotherClassThrows) {
    EXPECT_THROW(ClientGameSystem::Instance(), InvalidCastException);
}

}  // namespace
}  // namespace qz
