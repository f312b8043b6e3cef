/*
 * Runs the threaded download service against local servers that redirect, cut, stall, hang or
 * answer wrongly, and checks what is reported, requested and left on disk. A test sets up the
 * server, calls Download and steps frames until Outcome has its one report; success and failure
 * both land in the same list. Request counts and Range headers show how often the service tried
 * again and from which byte. Starting again with the same url and path picks up the table and
 * temporary file of the earlier run. One test runs itself a second time as a child process, in
 * order to kill it in the middle of a download.
 */
#include "frame/net/download/HttpDownloadService.h"

#include <csignal>
#include <filesystem>

#include "engine/net/Network.h"
#include "frame/net/http/HttpProxyConfig.h"
#include "runtime/io/Digest.h"
#include "runtime/text/Format.h"
#include "tests/frame/net/download/DownloadTest.h"
#include "tests/support/Nginx.h"

namespace qz {
namespace {

using test::HttpResponse;
using test::HttpServer;
using namespace ::testing;
using enum HttpResponse::Fault;

constexpr const char* kFinished = "Download Finish";
constexpr const char* kNetworkError = "Network exception, please try again!";

class Downloader : public test::DownloadTest {
protected:
    // With errorCall set, failures arrive as reports; without it the service asks in a retry
    // dialog.
    Downloader() { service->errorCall = report; }

    // The workers have to be gone before the base class tears down, since they still use the
    // service and its callbacks. Their logs are taken only after that, when no worker can add
    // another.
    void TearDown() override {
        service->close();
        EXPECT_TRUE(WorkersEnd());
        for (const char* expected : {"[HttpDownloadService]", "[ERROR]HttpDownloader"}) TakeLogs(expected);
        DownloadTest::TearDown();
    }

    // A size of 0 makes the service ask the server for it first, which costs an extra request. A
    // crc of 0 leaves the content unchecked.
    void Download(std::int64_t size, std::uint32_t crc = 0, int threads = 5) {
        service->startDownloadService(
            url, path, size, threads, [this](int done, int, const std::string&) { startedAt = done; },
            [this](int done, int, int) { progress = done; }, [this](int, int, const std::string& des) { report(des); },
            nullptr, 0.1f, crc);
    }

    /// They hold the service for as long as they run.
    bool WorkersEnd() {
        return StepUntil([&] { return service.use_count() == 1; }, 0);
    }

    // Declared before size and crc, because members are initialised in this order and both are
    // computed from it.
    const std::string data = test::Noise(3 * kMiB);
    const std::int64_t size = std::ssize(data);
    const std::uint32_t crc = Crc32(AsBytes(data));
    const std::shared_ptr<HttpDownloadService> service = New<HttpDownloadService>();
    int startedAt = -1;
    int progress = -1;
};

TEST_F(Downloader, AsksForTheSizeFollowsRedirectsAndReplacesStaleFiles) {
    server.Serve("/file", HttpResponse::Redirect("real"));
    server.Serve("/real", {.body = data});
    WriteAtomically(path, "old");
    WriteAtomically(path + ".ctmp", test::Noise(4 * kMiB));
    WriteAtomically(path + ".ccfg", "damaged");

    // Starts the download from a thread that has ended before the first frame is stepped, so
    // nothing may depend on the calling thread living on.
    std::jthread([&] { Download(0, crc); }).join();
    EXPECT_EQ(Outcome(), kFinished);
    ExpectInPlace(data);
    EXPECT_EQ(startedAt, 0);
    EXPECT_EQ(server.Requests().front().method, "HEAD");
    // One request for the size and one for each of the six 512 KiB fragments, all doubled by the
    // redirect.
    EXPECT_EQ(server.RequestCount(), 2 * (1 + 6));
}

TEST_F(Downloader, ResumesOnlyTheMissingRangesAfterTheProcessWasKilled) {
    constexpr int kSize = 50 * kMiB;
    // Only the child process has this variable. It downloads until more than half is done and then
    // kills itself, so it does not get to the code below this block.
    if (const char* parentsUrl = std::getenv("QZ_DOWNLOAD_URL")) {
        url = parentsUrl;
        path = std::getenv("QZ_DOWNLOAD_PATH");
        engine::Network::SetTrustFile(std::getenv("QZ_DOWNLOAD_TRUST"));
        Download(kSize);
        ASSERT_TRUE(StepUntil([&] { return progress > kSize / 2; }, 0.005));
        raise(SIGKILL);
    }
    const std::string big = test::Noise(kSize);
    WriteAtomically(folder / "site/big", big);
    const test::Certificate certificate;
    const test::Nginx nginx(folder / "site", certificate, 4 * kMiB);
    url = nginx.Url("/big");
    // The child runs just this test, found by its own name. SIGKILL leaves it no chance to clean
    // up, so its TMPDIR lies inside this test's folder.
    test::ChildProcess victim(
        {std::filesystem::read_symlink("/proc/self/exe"),
         std::string("--gtest_filter=Downloader.") + UnitTest::GetInstance()->current_test_info()->name()},
        {.environment = {"QZ_DOWNLOAD_URL=" + url, "QZ_DOWNLOAD_PATH=" + path,
                         "QZ_DOWNLOAD_TRUST=" + certificate.File(), "TMPDIR=" + folder.Path()}});
    ASSERT_EQ(victim.Wait(), 128 + SIGKILL) << victim.Output();

    const auto saved = DownloadFiles(url, path).Resume(kSize);
    ASSERT_TRUE(saved);
    std::vector<std::string> missing;
    // Lists what the saved table still lacks. A fragment that was partly done starts at its next
    // missing byte, and the resumed download has to ask for exactly these ranges.
    while (const auto fragment = saved->fetchNextFlagment()) {
        missing.push_back(Format("bytes={0}-{1}", fragment->NextOffset(), fragment->mEndRange));
    }
    const auto logged = nginx.Ranges().size();

    engine::Network::SetTrustFile(certificate.File());
    Download(kSize, Crc32(AsBytes(big)));
    EXPECT_EQ(Outcome(), kFinished);
    ExpectInPlace(big);
    EXPECT_GT(startedAt, kSize / 2);
    const std::vector<std::string> ranges = nginx.Ranges();
    EXPECT_THAT(ranges, IsSupersetOf(missing));
    // The five requests that the kill cut off may be logged late.
    EXPECT_LE(ranges.size(), logged + missing.size() + 5);
}

TEST_F(Downloader, GoesOnAfterCutAndStalledBodies) {
    server.ServeInTurn("/file", {{.body = data, .fault = Cut, .faultAfter = 200'000},
                                 {.body = data, .fault = Stall, .faultAfter = 200'000},
                                 {.body = data}});
    Download(size, 0, 1);
    EXPECT_EQ(Outcome(kFrameSeconds), kFinished);
    ExpectInPlace(data);
    // Progress counts in whole blocks of 131072 bytes. The first body is cut after 200000, so one
    // block is kept and the next request starts at 131072; the second stalls after 200000 more,
    // which adds one block and gives 262144.
    EXPECT_EQ(Ranges()[1], "bytes=131072-524287");
    EXPECT_EQ(Ranges()[2], "bytes=262144-524287");
    EXPECT_EQ(TakeLogs("timed out"), 1);
}

TEST_F(Downloader, NeverYieldsAFileFromAFaultyServer) {
    const struct {
        HttpResponse response;
        const char* text;
        int requests;
    } cases[] = {
        {{.body = data, .honoursRange = false}, kNetworkError, 1 + 3},
        {{.status = 206, .body = data, .headers = {{"Content-Range", "bytes 5-9/10"}}}, kNetworkError, 3},
        {{.body = data, .fault = Cut, .faultAfter = 10}, kNetworkError, 3},
        {HttpResponse::Redirect("/file"), kNetworkError, 3 * 11},
        {HttpResponse::Redirect("file:///etc/passwd"), kNetworkError, 3},
        {{.status = 404}, "Network request exception, please try again!", 4},
        {{.status = 503}, "Server error, please try again!", 4},
        {{.status = 429}, kNetworkError, 4},
        {{.status = 204}, "Network response is abnormal, please try again!", 1},
        {{.body = data, .type = "text/html"}, "requires your login authentication", 1},
    };
    WriteAtomically(path, "old");
    // The counts show how each failure is retried. A wrong Content-Range, a cut after 10 bytes or
    // a redirect to a file is tried three times. In the redirect loop each of the three tries
    // makes 11 requests. The error statuses 404, 503 and 429 take four requests, while 204 and an
    // HTML page end the download at the first.
    for (const auto& [response, text, requests] : cases) {
        SCOPED_TRACE(Format("{0} after {1} requests", text, requests));
        // Without this the next case would resume from the fragments that the previous one
        // completed.
        RemoveFile(path + ".ctmp");
        server.Serve("/file", response);
        const int before = server.RequestCount();
        Download(size, 0, 1);
        EXPECT_THAT(Outcome(0.01), HasSubstr(text));
        EXPECT_EQ(server.RequestCount() - before, requests);
        EXPECT_EQ(ReadTextFile(path), "old");
        EXPECT_EQ(FileSize(path + ".ctmp"), size);
    }
}

TEST_F(Downloader, RefusesARedirectFromHttpsToHttp) {
    const test::Certificate certificate;
    HttpServer secure(&certificate);
    engine::Network::SetTrustFile(certificate.File());
    secure.Serve("/file", HttpResponse::Redirect(url));
    url = secure.Url("/file");
    Download(size, 0, 1);
    EXPECT_EQ(Outcome(0.005), kNetworkError);
    EXPECT_EQ(secure.RequestCount(), 3);
    EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(Downloader, TriesTheNextHostAfterABadStatus) {
    HttpServer mirror;
    mirror.Serve("/file", {.body = data});
    HttpProxyConfig::SetProxyServerList({server.Host(), mirror.Host()});
    HttpProxyConfig::SetProxyPathList({"/file"});
    Download(size, crc);
    EXPECT_EQ(Outcome(), kFinished);
    // Nothing is served at this path here, so each of the six fragments fails once on this host
    // and is then fetched from the mirror.
    EXPECT_EQ(server.RequestCount(), 6);
    EXPECT_EQ(mirror.RequestCount(), 6);
}

TEST_F(Downloader, ReportsASizeThatIsUnknownOrTooLargeAndWritesNothing) {
    const std::pair<HttpResponse, const char*> cases[] = {
        {{.status = 404}, "404"},
        {{.honoursRange = false}, "The network response is abnormal. Please check the network and try again."},
        {{.status = 206, .headers = {{"Content-Range", "bytes 0-0/4294967396"}}}, "Please clean it up 2049M and"},
    };
    for (const auto& [response, text] : cases) {
        server.Serve("/file", response);
        Download(0);
        EXPECT_THAT(Outcome(), HasSubstr(text));
        EXPECT_THAT(ListFiles(folder / "downloads/new"), IsEmpty());
    }
    // The first answer goes to the request for the size, so the 500 hits that step and must be
    // retried without a report.
    server.ServeInTurn("/file", {{.status = 500}, {.body = data}});
    service->Retry_Times = 2;
    Download(0);
    EXPECT_EQ(Outcome(), kFinished);
}

TEST_F(Downloader, ReportsEachFailedRestartOnceAndKeepsWhatItCannotReplace) {
    server.Serve("/file", {.status = 500});
    Download(size, crc + 1);
    EXPECT_EQ(Outcome(), "Server error, please try again!");

    server.Serve("/file", {.body = data});
    // Restarts with the arguments of the last start, including the wrong checksum. All the data
    // arrives this time, fails the check, and neither the temporary file nor the table may stay
    // behind.
    service->restartDownloadService(false);
    EXPECT_EQ(Outcome(), "Failed to verify CRC, please try again!");
    EXPECT_THAT(ListFiles(folder / "downloads/new"), IsEmpty());

    // Turns the target path into a folder with a file in it, which a move cannot replace.
    WriteAtomically(path + "/inside", "kept");
    Download(size, crc);
    EXPECT_THAT(Outcome(), HasSubstr("Cannot move"));
    EXPECT_EQ(TakeLogs("[HttpDownloadService][ERROR]MoveTo:"), 1);
    EXPECT_EQ(ReadTextFile(path + "/inside"), "kept");
}

TEST_F(Downloader, ALateFailureOfAnEarlierRunIsDroppedByTheNextOne) {
    server.Serve("/file", {.status = 500});
    Download(size, crc);
    // Its failure is posted to the main thread, which takes it only in the next frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Sleeps instead of stepping, because a step would deliver the posted failure before the
    // second run starts.
    while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    server.Serve("/file", {.body = data});
    Download(size, crc);
    EXPECT_EQ(Outcome(), kFinished);
    ExpectInPlace(data);
}

TEST_F(Downloader, ClosesPromptlyAndSilentlyAndCanBeResumed) {
    server.Serve("/file", {.body = data, .fault = Hang});
    Download(0);
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() == 1; }, 0));
    service->close();
    ASSERT_TRUE(WorkersEnd());
    EXPECT_FALSE(FileExists(path + ".ctmp"));

    server.Serve("/file", {.body = data, .fault = Stall, .faultAfter = 131072});
    Download(size);
    // Each of the five workers gets one block of 131072 bytes before its body stalls.
    ASSERT_TRUE(StepUntil([&] { return progress == 5 * 131072; }, 0.002));
    service->close();
    ASSERT_TRUE(WorkersEnd());
    StepFor(1);
    EXPECT_THAT(reports, IsEmpty());

    server.Release();
    Download(0, crc);
    EXPECT_EQ(Outcome(), kFinished);
    // The five blocks from before the close are counted as done at the start, so they were saved
    // and are not fetched again.
    EXPECT_EQ(startedAt, 5 * 131072);
    ExpectInPlace(data);
}

}  // namespace
}  // namespace qz
