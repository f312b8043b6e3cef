/*
 * Runs the coroutine download of HttpRequestService, which fetches several ranges of one file at
 * the same time, against a local server. Download passes one callback for success and one for
 * failure, and both write to the reports that Outcome reads. The Range headers seen by the server
 * show how the file was split and what was asked for again. The saved table and temporary file are
 * those of DownloadFiles, so a test can prepare them by hand or leave them from a stopped run.
 */
#include "frame/net/http/HttpRequestService.h"
#include "tests/frame/net/download/DownloadTest.h"

namespace qz {
namespace {

using test::HttpResponse;
using namespace ::testing;
using enum HttpResponse::Fault;

class MultiRequestDownload : public test::DownloadTest {
protected:
    void TearDown() override {
        TakeLogs("[HttpRequestService] isError");
        DownloadTest::TearDown();
    }

    // A size of 0 has the server asked for it first. The number of requests sets how many equal
    // ranges a new table gets, and 0 gives a single one.
    void Download(std::int64_t size, int requests = 5, bool inPlace = false) {
        HttpRequestService::HttpGetRequestFileMultiCoroutine(
            url, path, size, onDone, [this](int done, int, int) { progress = done; }, 1, report, host, 300, nullptr,
            nullptr, 0.1f, requests, inPlace);
    }

    const std::string data = test::Noise(1'000'000);
    Action onDone = [this] { report("done"); };
    Ref<engine::Script> host;
    int progress = -1;
};

TEST_F(MultiRequestDownload, FetchesEqualRangesOfTheSizeThatTheServerTells) {
    server.Serve("/file", {.body = data});
    WriteAtomically(path + ".ctmp", test::Noise(2'000'000));
    Download(0, 4);
    EXPECT_EQ(Outcome(), "done");
    ExpectInPlace(data);
    // The first request only asks for the size, so it is skipped. The order is open because the
    // four ranges are fetched side by side.
    EXPECT_THAT(Ranges(1), UnorderedElementsAre("bytes=0-249999", "bytes=250000-499999", "bytes=500000-749999",
                                                "bytes=750000-999999"));
}

TEST_F(MultiRequestDownload, RetriesOnlyWhatAFragmentLacks) {
    server.ServeInTurn("/file", {{.body = data, .fault = Cut, .faultAfter = 700'000}, {.body = data}});
    Download(1'000'000, 0, true);
    EXPECT_EQ(Outcome(), "done");
    ExpectInPlace(data);
    // The retry starts at the very byte where the body was cut, not at a block boundary.
    EXPECT_THAT(Ranges(), ElementsAre("bytes=0-999999", "bytes=700000-999999"));
}

TEST_F(MultiRequestDownload, FinishesACompleteTableAtOnceEvenWithoutACallback) {
    const DownloadFiles files(url, path);
    WriteAtomically(files.tempPath, data);
    const auto table = files.StartAfresh(1'000'000, 1'000'000);
    table->getFlagmentAt(0)->addDownloadCount(1'000'000);
    files.Save(*table);
    onDone = nullptr;
    Download(1'000'000);
    // Checked without a single step: a complete table is finished inside the call itself.
    ExpectInPlace(data);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(MultiRequestDownload, EndsWithItsHostAndResumesLater) {
    server.Serve("/file", {.body = data, .fault = Stall, .faultAfter = 1000});
    host = engine::GameObject::Create()->AddComponent<QZBehaviour>();
    Download(1'000'000, 2);
    // Both ranges have stalled after 1000 bytes each.
    ASSERT_TRUE(StepUntil([&] { return progress == 2000; }));
    host->StopAllCoroutines();
    Step(2);
    progress = -1;
    StepFor(1);
    EXPECT_EQ(progress, -1);

    server.Release();
    Download(1'000'000);
    EXPECT_EQ(Outcome(), "done");
    ExpectInPlace(data);
    // The saved table decides the split, so its two ranges go on although five requests are asked
    // for now.
    EXPECT_THAT(Ranges(2), UnorderedElementsAre("bytes=1000-499999", "bytes=501000-999999"));
}

TEST_F(MultiRequestDownload, KeepsTheOldFileWhenTheServerIsOfNoUse) {
    WriteAtomically(path, "old");
    for (const HttpResponse& head : {HttpResponse{.honoursRange = false},
                                     {.status = 206, .headers = {{"Content-Range", "bytes 0-0/4294967396"}}}}) {
        server.Serve("/file", head);
        Download(0);
        EXPECT_NE(Outcome(), "done");
        EXPECT_THAT(ListFiles(folder / "downloads/new"), ElementsAre(path));
    }
    for (const HttpResponse& body :
         {HttpResponse{.body = data, .type = "text/html"}, {.body = data, .honoursRange = false}}) {
        server.Serve("/file", body);
        Download(1'000'000);
        EXPECT_NE(Outcome(), "done");
        EXPECT_EQ(ReadTextFile(path), "old");
        // The ranges are 200000 bytes long. A full body sent in answer to a range can fit the
        // first one at most, so everything behind it must still be zero.
        EXPECT_TRUE(AsText(ReadFile(path + ".ctmp")).substr(200'000) == std::string(800'000, 0));
    }
}

TEST_F(MultiRequestDownload, GivesUpAfterThreeRestartsThatGainNothing) {
    server.Serve("/file", {.status = 206, .headers = {{"Content-Range", "bytes 0-0/1000000"}}});
    Download(1'000'000, 1);
    EXPECT_EQ(Outcome(), "Network exception, please try again!");
    // The answers carry no bytes, so after the first request each of the three restarts gains
    // nothing.
    EXPECT_EQ(server.RequestCount(), 1 + 3);
}

TEST_F(MultiRequestDownload, ReportsAFileThatCannotBeMovedIntoPlace) {
    server.Serve("/file", {.body = data});
    WriteAtomically(path + "/inside", "kept");
    Download(1'000'000);
    EXPECT_THAT(Outcome(), HasSubstr("Cannot move"));
    EXPECT_EQ(TakeLogs("MoveTo:"), 1);
}

}  // namespace
}  // namespace qz
