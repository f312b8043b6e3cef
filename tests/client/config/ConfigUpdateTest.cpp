/*
 * Runs config updates against a local HTTPS server, from the signed root request through the
 * listed files and their cache to success or failure, and last checks how CDN hosts are ranked.
 * Both endings land in one list: the failure event adds "failed", the completion callback adds the
 * content of "Item.json". Publish sets the root answer, Update starts a fresh run, and Outcome
 * steps until the list has an entry and returns it as text, so one comparison covers how a run
 * ended and what it loaded.
 */
#include "client/config/CDNController.h"
#include "client/config/ConfigUpdateController.h"
#include "client/config/HttpSignUtility.h"
#include "engine/net/Network.h"
#include "engine/platform/Preferences.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/http/HttpProxyConfig.h"
#include "runtime/io/Path.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "tests/support/Certificate.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/HttpServer.h"

namespace qz {
namespace {

using test::HttpResponse;
using testing::ElementsAre;
using testing::StartsWith;

class ConfigUpdate : public test::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Network::SetTrustFile(certificate.File());
        model = InstanceManager::GetModel<ConfigModel>();
        TakeLogs("需要设置服务器环境");
        model->fileServiceUrl = server.Url("/root");
        model->ConfigNameList = {"Item.json", "ShopItem.json"};
        ConfigModel::CG_Wexlo_Folder = "f";
        controller = InstanceManager::GetController<ConfigUpdateController>();
        EventCenter::instance().listen("ConfigRootUpdateFailed", Action([this] { outcomes.push_back("failed"); }),
                                       system);
        // Each of these addresses answers with its own path as a JSON string, so the value of a
        // config tells which address it was fetched from.
        server.On("/v*",
                  [](const test::HttpRequest& request) { return HttpResponse{.body = Json(request.Path()).Dump()}; });
    }

    void Publish(const std::string& itemPath) {
        // The blanks around the first address must be trimmed for the fetch to work. The second
        // address never changes, so between two calls only "Item.json" can be new.
        const Json data = Json::Object(
            {{"f/Item.json", " " + server.Url(itemPath) + " "}, {"f/ShopItem.json", server.Url("/v1/shop.json")}});
        server.Serve("/root", {.body = Json::Object({{"data", data}}).Dump()});
    }

    /// Runs an update and tells how it ended, and what "Item.json" was at that moment.
    std::string Update() {
        outcomes.clear();
        // Drops the previous run first, so that a test can call this repeatedly on the one
        // controller.
        controller->Dispose();
        model->SetTotalFileCount(0);
        // Reads the config inside the callback: success reported before the file was stored would
        // show up as a wrong value.
        controller->InitDownloader([this](bool) { outcomes.push_back(model->getConfig("Item.json").ToString()); },
                                   nullptr, true);
        controller->StartUpdate();
        return Outcome();
    }

    std::string Outcome() {
        // Slowly enough that a busy machine does not pass the response deadline.
        EXPECT_TRUE(StepUntil([&] { return !outcomes.empty(); }, 0.002));
        // Two more steps let a surplus report arrive; it would be joined on, as in "failed and
        // failed", and break the comparison. The exchange leaves the list empty for the next run.
        Step(2);
        return Join(" and ", std::exchange(outcomes, {}));
    }

    static std::vector<std::string> CachedFiles() {
        return ListFiles(QZFrameConfig::Instance().AppStoragePath() + "config/json");
    }

    const test::Certificate certificate;
    test::HttpServer server{&certificate};
    std::shared_ptr<ConfigModel> model;
    std::shared_ptr<ConfigUpdateController> controller;
    std::vector<std::string> outcomes;
};

TEST_F(ConfigUpdate, TheRootRequestIsSignedAndListsTheNames) {
    InstanceManager::GetModel<HttpModel>()->APPID = "10001";
    InstanceManager::GetModel<HttpModel>()->SignKey = "secret";
    // The version record's name is lower-cased and still has to be sent as type 1, where
    // "Item.json" is sent as type 2.
    model->ConfigNameList = {"Item.json", ToLower(ConfigModel::CG_AndroidVersion())};
    server.Serve("/root", {.body = R"({"code": 0, "msg": "wrong sign"})"});
    EXPECT_EQ(Update(), "failed");
    EXPECT_EQ(TakeLogs("根配置获取失败：wrong sign"), 1);

    const Json body = Json::Parse(server.Requests().at(0).body);
    EXPECT_THAT(body.Members().Keys(), ElementsAre("app_id", "nonce", "ts", "sign", "list"));
    EXPECT_EQ(body["ts"].AsInt64() % 1000, 0);
    // The sign is checked against an independent MD5 of the same text: the fields in this order,
    // with the key last. The file must hold exactly this text, as one extra byte changes the
    // digest.
    WriteAtomically(folder / "signed", Format("app_id=10001&nonce={0}&ts={1}&key=secret", body["nonce"], body["ts"]));
    // md5sum prints the digest in lower case, then a space and the file name. Matching up to the
    // space compares the whole digest.
    EXPECT_THAT(ToUpper(test::RunProgram({"md5sum", folder / "signed"})), StartsWith(body["sign"].AsText() + " "));
    EXPECT_EQ(body["list"].Items().at(0).Dump(), R"({"name":"f/Item.json","type":2})");
    EXPECT_EQ(body["list"].Items().at(1)["type"].AsInt(), 1);
}

TEST_F(ConfigUpdate, ANewAddressIsFetchedBeforeSuccessAndReplacesOnlyItsOwnFile) {
    Publish("/v1/item.json");
    EXPECT_EQ(Update(), "/v1/item.json");
    const std::vector<std::string> first = CachedFiles();
    Publish("/v2/item.json");
    EXPECT_EQ(Update(), "/v2/item.json");
    // The first update costs three requests, the root and two files. The second costs two, the
    // root and the new item, as the shop file comes from the cache.
    EXPECT_EQ(server.RequestCount(), 5);
    // The item's cache file comes first in the listing. Its name changes with the address and the
    // old file is gone, while the shop's file stays.
    EXPECT_THAT(CachedFiles(), ElementsAre(testing::Ne(first.at(0)), first.at(1)));

    // A cached file that no longer parses counts as missing: the root and the item are requested
    // again, 5 + 2 = 7.
    WriteAtomically(CachedFiles().at(0), "{\"cut");
    EXPECT_EQ(Update(), "/v2/item.json");
    EXPECT_EQ(server.RequestCount(), 7);
}

TEST_F(ConfigUpdate, AnAddressThatIsNotHttpsIsNeverFetchedAndFailsTheUpdate) {
    test::HttpServer plain;
    // Answers with valid JSON, as does the local file below, so a fetch would leave a config that
    // is not null.
    plain.On("/*", [](const test::HttpRequest&) { return HttpResponse{.body = R"({"versionCode": 1})"}; });
    const std::string hostile = Path::Combine(QZFrameConfig::Instance().AppStoragePath(), "hostile.json");
    WriteAtomically(hostile, R"({"versionCode": 2})");
    for (const std::string& address : {plain.Url("/v9/item.json"), "file://" + hostile}) {
        server.Serve("/root",
                     {.body = Json::Object({{"data", Json::Object({{"f/Item.json", address},
                                                                   {"f/ShopItem.json", server.Url("/v1/s.json")}})}})
                                  .Dump()});
        EXPECT_EQ(Update(), "failed") << address;
        EXPECT_EQ(TakeLogs("Config_notifyError content:the address is not HTTPS @" + address), 1);
        EXPECT_TRUE(model->getConfig("Item.json").IsNull()) << address;
    }
    EXPECT_EQ(plain.RequestCount(), 0);
}

TEST_F(ConfigUpdate, ACacheThatCannotBeWrittenFailsNothing) {
    // A file where the cache folder should be.
    WriteAtomically(QZFrameConfig::Instance().AppStoragePath() + "config", "");
    Publish("/v1/item.json");
    EXPECT_EQ(Update(), "/v1/item.json");
    EXPECT_GT(TakeLogs("ConfigUpdateDownloader cache:"), 0);
    // Nothing was kept, so both are fetched again.
    EXPECT_EQ(Update(), "/v1/item.json");
    // Three requests for each of the two updates.
    EXPECT_EQ(server.RequestCount(), 6);
    TakeLogs("ConfigUpdateDownloader cache:");
}

TEST_F(ConfigUpdate, ARetryAfterAFailedDownloadIsReallySent) {
    Publish("/later.json");
    server.Serve("/later.json", {.body = "not JSON"});
    EXPECT_EQ(Update(), "failed");
    EXPECT_EQ(TakeLogs("Config_notifyError content:"), 1);
    TakeLogs("CallActionWithTryCatch");
    server.Serve("/later.json", {.body = "7"});
    // Not Update, which would set up a new run: the callback given to the first one must still be
    // in place to report the 7, fetched from the address that failed before.
    controller->ReStartUpdate();
    EXPECT_EQ(Outcome(), "7");
}

TEST_F(ConfigUpdate, NoAnswerFailsAfterFiveSecondsAndALateOneIsStillStored) {
    model->ConfigNameList = {"Item.json"};
    // The 3 expected at the end stands in the root answer itself, under the plain name. The answer
    // is held back until Release.
    server.Serve("/root", {.body = R"({"data": {"f/Item.json": ".json"}, "Item.json": 3})",
                           .fault = HttpResponse::Fault::Stall});
    // Without a completion callback, only the failure event can add an outcome.
    controller->InitDownloader(nullptr, nullptr, true);
    controller->StartUpdate();
    StepFor(4.9);
    EXPECT_TRUE(outcomes.empty());
    StepFor(0.2);
    EXPECT_THAT(outcomes, ElementsAre("failed"));
    server.Release();
    // Steps of zero length let the real transfer finish without moving the clock.
    ASSERT_TRUE(StepUntil([&] { return !model->IsDownloadingRootConfig; }, 0));
    EXPECT_EQ(model->getConfig("Item.json").AsInt(), 3);
}

TEST_F(ConfigUpdate, TheWaitRestartsOnceEachOfferAndGivesUpWhenTheThirdOfferIsDue) {
    server.Serve("/root", {.body = R"({"code": 1, "msg": "down"})"});
    // As a view would: each offer is taken at once.
    EventCenter::instance().listen("ConfigRootUpdateFailed", Action([this] { controller->StartUpdate(); }), system);
    bool ended = false;
    // Takes what it needs as parameters, which are copied into the coroutine's frame; captures
    // would stay behind in the lambda object.
    const auto wait = [](std::shared_ptr<UpdateController> update, bool* ended) -> Routine {
        co_yield update->WaitForCompleted();
        *ended = true;
    };
    // Nothing has called StartUpdate yet, so the first start has to come from the wait.
    system->StartCoroutine(wait(controller, &ended));
    ASSERT_TRUE(StepUntil([&] { return ended; }, 0.05));
    // Three rounds of two requests fail, but only the first two end in an offer; after the third
    // the wait ends instead.
    EXPECT_THAT(outcomes, ElementsAre("failed", "failed"));
    // The first start and its silent restart, and the same after each offer.
    EXPECT_EQ(server.RequestCount(), 6);
    EXPECT_EQ(TakeLogs("根配置获取失败：down"), 6);
    EXPECT_FALSE(controller->isSuccessCompleted());
}

TEST_F(ConfigUpdate, NothingToFetchSucceedsAndIsNotRepeatedAtOnce) {
    model->ConfigNameList.clear();
    server.Serve("/root", {.body = "{}"});
    EXPECT_EQ(Update(), "null");
    controller->StartUpdate();
    EXPECT_FALSE(controller->isDownloading());
}

TEST_F(ConfigUpdate, TheHostThatAnswersFirstIsRememberedAsFirst) {
    // Has no certificate and serves no path, so the speed test cannot succeed here although this
    // host is listed first.
    const test::HttpServer broken;
    const auto cdn = InstanceManager::GetModel<CDNModel>();
    cdn->CDN1 = broken.Host();
    cdn->OriginSite = server.Host();
    cdn->resourceUrl = server.Url("/v1/");
    cdn->NetTestSpeedUrl = server.Url("/v1/init.bin");
    const auto ranking = InstanceManager::GetController<CDNController>();
    ranking->StartInitCDNPriority();
    // Read before any step, so this is the configured order, not yet a measured one.
    EXPECT_THAT(HttpProxyConfig::ProxyServerList(), ElementsAre(broken.Host(), server.Host()));
    ASSERT_TRUE(StepUntil([&] { return cdn->CDNPriorityList.front() == server.Host(); }, 0));
    EXPECT_EQ(engine::Preferences::GetString("_CDNPriorityList_"), server.Host() + "|" + broken.Host());
    TakeLogs("404");

    cdn->CDN1 = "example.com";
    cdn->OriginSite = "origin.example.com";
    ranking->UpdateCDNConfig("https://origin.example.com/init.bin");
    // Both hosts were renamed, so neither remembered one may stay in front, and the new origin
    // comes before the new CDN1.
    EXPECT_EQ(cdn->CDNPriorityList.front(), "origin.example.com");
}

}  // namespace
}  // namespace qz
