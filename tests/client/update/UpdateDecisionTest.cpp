/*
 * Feeds altered version records to the update controller and checks the returned type, the plans
 * left in the model and the logged errors. Decide() starts each call from the same valid record,
 * stores it for both platforms and has the controller parse it, so a case lists only what differs.
 * Controller, model and notice are shared by the cases of one test, so a decision can meet what an
 * earlier one left behind. The last three tests cover other ground: the record chosen by platform,
 * forced resource versions and the lookup of file addresses.
 */
#include "client/config/ConfigUpdateController.h"
#include "client/update/ResourceUpdateDownloader.h"
#include "client/update/UpdateUtility.h"
#include "engine/platform/Application.h"
#include "frame/assets/bundles/QZAssetDatabase.h"
#include "runtime/text/Format.h"
#include "tests/client/update/UpdateFixture.h"

namespace qz {
namespace {

using testing::ElementsAre;

class UpdateDecision : public test::UpdateFixture {
protected:
    /// Decides on a sound record with these members replaced.
    int Decide(const std::string& members) {
        // The record is built anew on each call, so changes from an earlier case do not linger.
        // One checksum is a string and the other a number; both forms are accepted.
        record = Json::Parse(R"({"versionName": "1.0.1", "versionCode": 1000100, "assemblyVersion": "1.0.0",
            "patchFullAssets": {"downloadUrl": "a/full.zip", "size": 20, "crc": "4294967295"},
            "patchVersions": {"1.0.0": {"downloadUrl": "inc.zip", "size": 10, "crc": 123}}})");
        // Each member replaces a whole top-level value and is not merged into it: passing
        // patchVersions drops the base entry for 1.0.0 unless the case repeats it. An empty string
        // parses as {} and leaves the base as it is.
        const Json changes = Json::Parse("{" + members + "}");
        for (const auto& [key, value] : changes.Members()) record.Set(key, value);
        // Both platforms get the same record, so a test can switch the platform without touching
        // the record.
        config->setConfig(ConfigModel::CG_AndroidVersion(), record);
        config->setConfig(ConfigModel::CG_iOSVersion(), record);
        return controller->ParseUpdateVersion();
    }
};

TEST_F(UpdateDecision, FollowsTheRecord) {
    // The client is at 1.0.0, code 1000000. A null patch for that version, or no patches at all,
    // falls back to the full package.
    const struct {
        std::string members;
        int type;
        std::string error;
    } cases[] = {
        {"", UpdateType::IncMode, ""},
        {R"("patchVersions": {"0.9": {}, "1.0.0": null})", UpdateType::FullMode, ""},
        {R"("patchVersions": null)", UpdateType::FullMode, ""},
        {R"("versionCode": 1000000, "assemblyVersion": "2", "updateUrl": "store")", UpdateType::None, ""},
        {R"("assemblyVersion": "2")", UpdateType::None, "version.updateUrl is empty"},
        {R"("versionName": "")", UpdateType::None, "remote version.versionName is empty"},
        {R"("assemblyVersion": "2", "updateUrl": "market://details?id=game")", UpdateType::StoreMode, ""},
    };
    for (const auto& [members, type, error] : cases) {
        SCOPED_TRACE(members);
        EXPECT_EQ(Decide(members), type);
        // An empty name or store address refuses the update and logs why, but the record does not
        // count as malformed.
        EXPECT_FALSE(controller->IsRecordMalformed());
        EXPECT_EQ(model->incConfig.has_value(), type == UpdateType::IncMode);
        // An incremental decision keeps the full package planned beside it; a full decision has no
        // incremental plan.
        EXPECT_EQ(model->fullConfig.has_value(), type == UpdateType::IncMode || type == UpdateType::FullMode);
        if (!error.empty()) EXPECT_EQ(TakeLogs(error), 1);
    }
    // This relies on the StoreMode row being the last one.
    const auto notice = InstanceManager::GetModel<UpdateNoticeDialogModel>();
    EXPECT_EQ(notice->packageUpdateUrl, "market://details?id=game");
    EXPECT_TRUE(notice->isSkipUpdate);
    // The skip flag survives the decision itself and is cleared once this routine has run to its
    // end.
    StepUntilDone(controller->WaitForCompleted());
    EXPECT_FALSE(notice->isSkipUpdate);
}

TEST_F(UpdateDecision, OffersAnUpgradeOnlyAtAWebPageOrThePlatformsStore) {
    using engine::Platform;
    // The scheme is compared without regard to case, and each platform refuses the other's store
    // scheme.
    const struct {
        Platform platform;
        std::string url;
        int type;
    } cases[] = {
        {Platform::Android, "https://store.example/game", UpdateType::StoreMode},
        {Platform::Android, "MARKET://details?id=game", UpdateType::StoreMode},
        {Platform::Android, "http://store.example/game", UpdateType::None},
        {Platform::Android, "file:///sdcard/game.apk", UpdateType::None},
        {Platform::Android, "intent://details#Intent;end", UpdateType::None},
        {Platform::Android, "itms-apps://apps.example/app/id1", UpdateType::None},
        {Platform::IOS, "itms-apps://apps.example/app/id1", UpdateType::StoreMode},
        {Platform::IOS, "market://details?id=game", UpdateType::None},
    };
    const auto notice = InstanceManager::GetModel<UpdateNoticeDialogModel>();
    for (const auto& [platform, url, type] : cases) {
        SCOPED_TRACE(url);
        engine::Application::Get().platform = platform;
        // The notice is shared by the rows; an address accepted earlier would otherwise still be
        // there when a refused row expects none.
        notice->packageUpdateUrl.clear();
        EXPECT_EQ(Decide(Format(R"("assemblyVersion": "2", "updateUrl": "{0}")", url)), type);
        EXPECT_EQ(notice->packageUpdateUrl, type == UpdateType::StoreMode ? url : "");
        if (type == UpdateType::None) EXPECT_EQ(TakeLogs("version.updateUrl is neither an HTTPS address"), 1);
    }
}

TEST_F(UpdateDecision, PlansBothPackagesAndTheGroups) {
    // A name that climbs out of its folder, an empty one and one holding a NUL are each logged and
    // dropped, while the valid group next to them is kept.
    Decide(R"("addBundles": {"patch": {"1.0.0": [{"GroupName": "../x"}, {"GroupName": ""}, {"GroupName": "a\u0000"},
        {"GroupName": "Slots", "downloadUrl": "s.zip", "size": 5, "crc": "7"}]}})");
    EXPECT_EQ(TakeLogs("invalid GroupName"), 3);
    const FullConfig full = model->fullConfig.value();
    // The relative address is joined to the /res base. The checksum is the largest 32-bit value,
    // so it must not pass through a signed int. The version range runs from the client's 1000000
    // to the record's 1000100.
    EXPECT_EQ(std::tie(full.Url, full.Crc, full.Size, full.MinVersion, full.MaxVersion, full.ForceUpdate),
              std::tuple(cdn.Url("/res/a/full.zip"), 4294967295u, 20, 1000000, 1000100, false));
    const IncConfig inc = model->incConfig.value();
    EXPECT_EQ(std::tie(inc.Crc, inc.DownloadPath), std::tuple(123u, model->DOWNLOAD_FOLDER + "inc_resource.zip"));
    // The record has no "full" list, which leaves the optional unset.
    EXPECT_FALSE(model->addConfig.value().fulls);
    EXPECT_THAT(model->addConfig->patchs.value().At("1.0.0"),
                ElementsAre(testing::Field(&AddBundle::DownloadPath, model->DOWNLOAD_FOLDER + "add_patch_Slots.zip")));
}

TEST_F(UpdateDecision, ARepairHoldsForEveryDecisionAndSkipsBothVersionTests) {
    RepairMarker::Write();
    // Deciding does not use up the marker, so each round gives the same answer. Code 5 lies below
    // the client's 1000000 and assembly version "2" differs from the base; without the marker
    // neither would lead to a full package.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Decide(R"("versionCode": 5, "assemblyVersion": "2", "updateUrl": "store")"), UpdateType::FullMode);
        EXPECT_TRUE(model->fullConfig.value().ForceUpdate);
        EXPECT_FALSE(model->incConfig);
    }
}

TEST_F(UpdateDecision, AMalformedRecordLeavesNoPlans) {
    // The checksum and size go in as raw JSON, so a caller who wants a string must bring the
    // quotes along.
    const auto inc = [](const std::string& url, const std::string& crc = "1", const std::string& size = "1") {
        return R"("patchVersions": {"1.0.0": {"downloadUrl": ")" + url + R"(", "crc": )" + crc + R"(, "size": )" +
               size + "}}";
    };
    const auto expectMalformed = [&](const std::string& members) {
        SCOPED_TRACE(members);
        EXPECT_EQ(Decide(members), UpdateType::None);
        EXPECT_TRUE(controller->IsRecordMalformed());
        EXPECT_FALSE(model->fullConfig || model->incConfig || model->addConfig);
        EXPECT_EQ(TakeLogs("malformed version record"), 1);
    };
    // 4294967296 is 2^32, too large for a version code. Null is malformed for patchFullAssets,
    // although patchVersions may be null.
    for (const char* members : {R"("versionCode": "1000100")", R"("versionCode": 4294967296)", R"("versionName": 2)",
                                R"("patchFullAssets": null)", R"("patchVersions": 3)", R"("addBundles": {"full": 1})",
                                R"("addBundles": {"full": [{"GroupName": 5}]})"})
        expectMalformed(members);
    // A checksum must be a whole number from 0 to 4294967295; these lie just below, just above,
    // between two integers and outside decimal digits.
    for (const char* crc : {"-1", "4294967296", "1.5", R"("ABCD")"}) expectMalformed(inc("i.zip", crc));
    expectMalformed(inc("i.zip", "1", R"("1")"));
    // Escapes are decoded before the check: %2E%2e and %2e. both become "..".
    for (const char* url : {"", "/etc/i.zip", "../i.zip", "a/%2E%2e/%2e./i.zip"}) expectMalformed(inc(url));
    // Two dots inside a longer segment are harmless. This success also leaves plans in the model,
    // which the malformed decision below has to clear.
    EXPECT_EQ(Decide(inc("1..2/i.zip")), UpdateType::IncMode);
    // The record is the unaltered base here, so the refusal comes from the base address, which
    // uses plain http.
    config->hotupdateUrl = "http://127.0.0.1/res/";
    expectMalformed("");
}

TEST_F(UpdateDecision, OnlyAndroidAndIosHaveARecord) {
    const auto version = InstanceManager::GetModel<ResourceVersion>();
    version->SetId(7);
    // The id set through the model shows up in the fixture's own record, so both refer to the same
    // JSON object.
    EXPECT_EQ(record["id"].AsInt(), 7);
    config->setConfig(ConfigModel::CG_iOSVersion(), Json::Object({{"versionName", "apple"}}));
    engine::Application::Get().platform = engine::Platform::IOS;
    EXPECT_EQ(version->versionName(), "apple");
    engine::Application::Get().platform = engine::Platform::Windows;
    EXPECT_EQ(version->versionName(), "");
}

TEST_F(UpdateDecision, ForcedVersionsAreLookedUpByBaseVersion) {
    const auto downloader = New<ResourceUpdateDownloader>();
    downloader->SetVersionNumber(102030405);
    EXPECT_EQ(downloader->versionNumber(), 120);
    QZAssetDatabase::Instance().Load("Version=5\n\n");
    // Version 5 is loaded, so 7 for base version 120 calls for an update. Empty and colon-less
    // entries are skipped, which leaves two in the list.
    EXPECT_TRUE(downloader->CheckResourceCRC("120:7,bad,,130:9"));
    EXPECT_EQ(downloader->gameResVerList.size(), 2u);
    // No update follows from the loaded version itself, from an entry for another base version or
    // from text without entries.
    for (const char* text : {"", "120:5", "130:9", "bad"}) EXPECT_FALSE(downloader->CheckResourceCRC(text)) << text;
    EXPECT_THROW(downloader->CheckResourceCRC("120:x"), FormatException);
}

TEST_F(UpdateDecision, FileUrlsComeInTheOrderAskedFor) {
    config->fileServiceUrl = cdn.Url("/files");
    std::vector<std::optional<UpdateUtility::Names>> answers;
    // The reply lists the files in reverse and pads one address with spaces; the answer is trimmed
    // and follows the request. An empty reply gives nullopt instead of a short list.
    for (const char* body : {R"({"data": {"g/b": "B", "f/a": " A "}})", R"({"data": {}})"}) {
        cdn.Serve("/files", {.body = body});
        const std::size_t before = answers.size();
        // Folders and names are paired by index, giving f/a and g/b.
        UpdateUtility::GetUpdateFileUrl({"f", "g"}, {"a", "b"}, [&](const auto& urls) { answers.push_back(urls); });
        ASSERT_TRUE(StepUntil([&] { return answers.size() > before; }, 0));
    }
    EXPECT_THAT(answers, ElementsAre(UpdateUtility::Names{"A", "B"}, std::nullopt));
    EXPECT_EQ(cdn.Requests()[0].body, R"({"file_list":["f/a","g/b"]})");
    EXPECT_EQ(TakeLogs("[GetUpdateFileUrl]"), 1);
}

}  // namespace
}  // namespace qz
