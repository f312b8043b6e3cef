#include "frame/net/http/HttpRequestService.h"

#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "frame/net/http/HttpProxyConfig.h"
#include "runtime/text/Format.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Nginx.h"
#include "tests/support/Noise.h"
#include "tests/support/Sound.h"
#include "tests/support/TestContent.h"

namespace qz {
namespace {

using test::HttpResponse;
using test::HttpServer;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pointwise;
using enum HttpResponse::Fault;
using Http = HttpRequestService;
using Request = std::shared_ptr<engine::WebRequest>;

class HttpService : public test::FrameworkTest {
protected:
    /// Runs until the request has reported, and a little longer to see that it does so only once.
    std::string Outcome() {
        EXPECT_TRUE(StepUntil([&] { return !reports.empty(); }, 0.005));
        StepFor(1);
        EXPECT_EQ(reports.size(), 1u);
        return reports.empty() ? "" : std::exchange(reports, {}).front();
    }

    std::string Download(int retryTimes, bool sameName = false) {
        Http::HttpGetRequestFile(
            server.Url("/file"), path, [this] { onText("done"); }, retryTimes, onError, nullptr, 300, nullptr, nullptr,
            sameName);
        return Outcome();
    }

    /// The game time between each response and the next attempt.
    std::vector<double> RetryWaits(const std::string& url, int retryTimes) {
        std::vector<double> waits;
        std::optional<double> answered;
        Http::HttpGetRequest(
            url, onText, retryTimes, onError, nullptr, 30, [&](const Request&) { answered = engine::Time::Scaled(); },
            [&](const Request& request) {
                hosts.push_back(*HttpProxyConfig::GetDomain(request->url));
                if (answered) waits.push_back(engine::Time::Scaled() - *answered);
            });
        outcome = Outcome();
        return waits;
    }

    HttpServer server;
    std::vector<std::string> reports, hosts;
    std::string outcome;
    const Http::TextCallback onText = [this](const std::string& text) { reports.push_back(text); };
    const Http::TextCallback onError = [this](const std::string& text) { reports.push_back("error: " + text); };
    const std::string path = folder / "package.zip";
    const std::string partial = path + ".ctmp";
};

TEST_F(HttpService, TakesTheHostsInTurnWithTheWrittenWaits) {
    HttpServer& a = server;
    HttpServer b;
    HttpProxyConfig::SetProxyServerList({a.Host(), b.Host()});
    HttpProxyConfig::SetProxyPathList({a.Url("/res/"), b.Url("/res/")});
    a.Serve("/*", {.status = 503});
    b.ServeInTurn("/*", {{.body = "from B"}, {.status = 404}});

    EXPECT_THAT(RetryWaits(b.Url("/res/x"), 2), Pointwise(DoubleNear(0.006), {0.1}));
    EXPECT_EQ(outcome, "from B");
    EXPECT_THAT(std::exchange(hosts, {}), ElementsAre(a.Host(), b.Host()));

    EXPECT_THAT(RetryWaits(b.Url("/res/x"), 3), Pointwise(DoubleNear(0.006), {0.05, 0.1, 0.2}));
    EXPECT_THAT(outcome, HasSubstr("error: HTTP/1.1 404"));
    EXPECT_THAT(std::exchange(hosts, {}), ElementsAre(a.Host(), b.Host(), a.Host(), b.Host()));

    engine::Device::Get().reachability = engine::Reachability::NotReachable;
    EXPECT_THAT(RetryWaits(b.Url("/other"), 1), Pointwise(DoubleNear(0.011), {1.0}));
    EXPECT_THAT(hosts, ElementsAre(b.Host(), b.Host()));
    EXPECT_EQ(a.RequestCount(), 3);
}

TEST(HttpProxy, ReplacesEveryOccurrenceOfTheDomain) {
    EXPECT_EQ(HttpProxyConfig::GetDomain("https://a.com:81/x/y"), "a.com:81");
    EXPECT_EQ(HttpProxyConfig::GetDomain("a.com/x"), std::nullopt);
    EXPECT_EQ(HttpProxyConfig::GetHightPriorityUrl("http://a.com"), "http://a.com");
    HttpProxyConfig::SetProxyServerList({"b.com", ""});
    EXPECT_EQ(HttpProxyConfig::GetProxyUrl("http://a.com/?from=a.com", 2), "http://b.com/?from=b.com");
    EXPECT_EQ(HttpProxyConfig::GetProxyUrl("http://a.com/b.com", 0), "http://a.com/b.com");
    EXPECT_EQ(HttpProxyConfig::GetHightPriorityUrl("http://a.com/b.com"), "http://b.com/b.com");
    for (const int index : {-1, 1}) EXPECT_EQ(HttpProxyConfig::GetProxyUrl("http://a.com/", index), "http://a.com/");
}

TEST_F(HttpService, FailsOnAnUntrustedCertificate) {
    const test::Certificate certificate;
    HttpServer secure(&certificate);
    secure.Serve("/", {.body = "safe"});
    EXPECT_EQ(RetryWaits(secure.Url(), 2).size(), 2u);
    EXPECT_THAT(outcome, HasSubstr("certificate"));
    EXPECT_EQ(secure.RequestCount(), 0);
    engine::Network::SetTrustFile(certificate.File());
    Http::HttpGetRequest(secure.Url(), onText);
    EXPECT_EQ(Outcome(), "safe");
}

TEST_F(HttpService, RetriesPostsAndTakesAStatusOf3xxForSuccess) {
    server.ServeInTurn("/", {{.body = "cut", .fault = Cut, .faultAfter = 1}, {.status = 300, .body = "choice"}});
    Http::HttpPostRequestJson(server.Url(), R"({"a":1})", onText, 2, onError);
    EXPECT_EQ(Outcome(), "choice");
    EXPECT_EQ(TakeLogs("[HttpRequestService] isError result:ConnectionError"), 1);
    engine::WebForm form;
    form.AddField("k", "v");
    Http::HttpPostRequest(server.Url(), form, onText);
    Outcome();
    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].Header("Content-Type") + seen[1].body, R"(application/json{"a":1})");
    EXPECT_EQ(seen[2].body, "k=v");
}

TEST_F(HttpService, ClampsTheTimeOut) {
    for (const auto& [asked, used] : {std::pair{0, 20}, {5, 20}, {45, 45}, {7200, 3600}}) {
        int timeout = 0;
        Http::HttpGetRequest(folder / "missing", onText, 0, onError, nullptr, asked, nullptr,
                             [&](const Request& request) { timeout = request->timeout; });
        Outcome();
        EXPECT_EQ(timeout, used);
    }
}

TEST_F(HttpService, ReportsWhatLeavesAHookOrCallbackAndGoesOn) {
    server.Serve("/", {.body = "body"});
    Http::HttpGetRequest(
        server.Url(), [](const std::string& text) { throw Exception("bad " + text); }, 2, onError, nullptr, 30, nullptr,
        [](const Request&) { throw Exception("bad hook"); });
    ASSERT_TRUE(StepUntil([&] { return reports.size() == 2; }, 0));
    EXPECT_THAT(reports, ElementsAre("error: bad hook", "error: bad body"));
    EXPECT_EQ(TakeLogs("[CallActionWithTryCatch] Error:bad"), 2);
}

TEST_F(HttpService, EndsSilentlyWithItsHost) {
    server.Serve("/", {.fault = Hang});
    const auto host = engine::GameObject::Create("Host")->AddComponent<QZBehaviour>();
    Request sent;
    Http::HttpGetRequest(server.Url(), onText, 2, onError, host, 30, nullptr,
                         [&](const Request& request) { sent = request; });
    engine::DestroyImmediate(host);
    EXPECT_TRUE(sent->IsDone());
    StepFor(2);
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(HttpService, DeliversTexturesAndBundlesAndFailsOnAnythingElse) {
    WriteAtomically(folder / "image", New<engine::Texture2D>(3, 2)->EncodeToPNG());
    WriteAtomically(folder / "page", "<html>");
    test::TestContent().AddImage("UI/Frame.png").Install();
    const auto onTexture = [&](const std::shared_ptr<engine::Texture2D>& texture) {
        onText(std::to_string(texture->Width()));
    };
    const auto onBundle = [&](const std::shared_ptr<engine::AssetBundle>& bundle) {
        onTexture(bundle->LoadAsset<engine::Texture2D>("Frame"));
    };
    Http::HttpGetRequestTexture(folder / "image", onTexture);
    EXPECT_EQ(Outcome(), "3");
    Http::HttpGetRequestAssetBundle(test::BundlePath("ui.vessel3d"), onBundle);
    EXPECT_EQ(Outcome(), "4");

    Http::HttpGetRequestTexture(folder / "page", onTexture, 0, onError);
    EXPECT_THAT(Outcome(), HasSubstr("error: "));
    Http::HttpGetRequestAssetBundle(folder / "page", onBundle, 0, onError);
    EXPECT_THAT(Outcome(), HasSubstr("not an asset bundle"));
    EXPECT_EQ(TakeLogs("isError result:DataProcessingError"), 2);
    EXPECT_EQ(TakeLogs("zip archive"), 1);
}

TEST_F(HttpService, DeliversASoundOfTheAskedFormat) {
    WriteAtomically(folder / "sound", test::SteadyWav(0.5f, 2));
    const auto onClip = [&](const std::shared_ptr<engine::AudioClip>& clip) {
        onText(Format("{0} s", clip->Length()));
    };
    Http::HttpGetRequestAudioClip(folder / "sound", engine::AudioType::Wav, onClip);
    EXPECT_EQ(Outcome(), "2 s");
    Http::HttpGetRequestAudioClip(folder / "sound", engine::AudioType::Mpeg, onClip, 0, onError);
    EXPECT_THAT(Outcome(), HasSubstr("another format"));
    EXPECT_EQ(TakeLogs("isError result:DataProcessingError"), 1);
}

TEST_F(HttpService, MeasuresAFileByItsRangeOrElseItsLength) {
    server.ServeInTurn("/", {{.status = 503},
                             {.status = 206, .body = "x", .headers = {{"Content-Range", "bytes 0-0/1000"}}},
                             {.body = "12345", .honoursRange = false}});
    for (const char* expected : {"1000", "5"}) {
        Http::HttpGetRequestContentLength(
            server.Url(), [&](std::int64_t length) { onText(std::to_string(length)); }, 2, onError);
        EXPECT_EQ(Outcome(), expected);
    }
    EXPECT_EQ(server.Requests()[0].method + " " + server.Requests()[0].Header("Range"), "HEAD bytes=0-");
}

TEST_F(HttpService, ResumesADownloadThatBrokeOff) {
    server.ServeInTurn("/file", {{.body = "0123456789", .fault = Cut, .faultAfter = 4}, {.body = "0123456789"}});
    EXPECT_EQ(Download(2), "done");
    EXPECT_EQ(ReadTextFile(path), "0123456789");
    EXPECT_FALSE(FileExists(partial));
    EXPECT_EQ(server.Requests()[1].Header("Range"), "bytes=4-");
    EXPECT_EQ(TakeLogs("isError result"), 1);

    WriteAtomically(path, "abc");
    EXPECT_EQ(Download(0, true), "done");
    EXPECT_EQ(ReadTextFile(path), "abc3456789");
}

TEST_F(HttpService, ResumesFromARealServerOnceItsCertificateIsTrusted) {
    const std::string whole = test::Noise(100000);
    WriteAtomically(folder / "site/package.zip", whole);
    const test::Certificate certificate;
    const test::Nginx nginx(folder / "site", certificate);
    const auto download = [&] {
        Http::HttpGetRequestFile(nginx.Url("/package.zip"), path, [this] { onText("done"); }, 0, onError);
        return Outcome();
    };
    WriteAtomically(path, "old");
    WriteAtomically(partial, whole.substr(0, 40000));
    EXPECT_THAT(download(), HasSubstr("certificate"));
    EXPECT_EQ(ReadTextFile(path), "old");

    engine::Network::SetTrustFile(certificate.File());
    WriteAtomically(partial, whole.substr(0, 40000));
    EXPECT_EQ(download(), "done");
    EXPECT_TRUE(ReadFile(path) == ToBytes(whole));
    EXPECT_FALSE(FileExists(partial));
    EXPECT_THAT(nginx.Ranges(), ElementsAre("bytes=40000-"));
    EXPECT_EQ(TakeLogs("HttpGetRequestFile Error responseCode:0"), 1);
}

TEST_F(HttpService, NeverDamagesTheDestinationWithAnAnswerThatIsNotTheRestOfTheFile) {
    const auto range = [](std::string body, std::string value) {
        return HttpResponse{.status = 206, .body = body, .headers = {{"Content-Range", value}}};
    };
    const struct {
        HttpResponse response;
        const char* destination;
        std::optional<std::string> kept;
    } cases[] = {
        {{.body = "0123456789", .honoursRange = false}, "0123456789"},
        {{.body = "<html>Sign in", .type = "text/html", .honoursRange = false}, "old"},
        {range("23456789", "bytes 2-9/10"), "old"},
        {range("45", "bytes 4-5/10"), "old", "012345"},
        {{.status = 503, .body = "busy"}, "old"},
        {{.fault = Drop}, "old"},
    };
    for (const auto& [response, destination, kept] : cases) {
        SCOPED_TRACE(response.body);
        WriteAtomically(path, "old");
        WriteAtomically(partial, "0123");
        server.Serve("/file", response);
        EXPECT_EQ(Download(0) == "done", std::string(destination) != "old");
        EXPECT_EQ(ReadTextFile(path), destination);
        EXPECT_EQ(FileExists(partial) ? std::optional(ReadTextFile(partial)) : std::nullopt, kept);
    }
    EXPECT_EQ(TakeLogs("isError result:DataProcessingError"), 3);
    EXPECT_EQ(TakeLogs("HttpGetRequestFile Error responseCode:200 Content-Type:text/html Delete:" + partial), 1);

    server.ServeInTurn("/file", {{.body = "<html>", .type = "text/html"}, {.body = "new"}});
    EXPECT_EQ(Download(1), "done");
    EXPECT_EQ(ReadTextFile(path), "new");
    EXPECT_EQ(TakeLogs("isError result"), 1);
}

TEST_F(HttpService, ReportsADownloadThatCannotBeMovedIntoPlace) {
    server.Serve("/file", {.body = "new"});
    WriteAtomically(path + "/inside", "a folder is in the way");
    EXPECT_THAT(Download(0), HasSubstr("error: "));

    WriteAtomically(folder / "old", "old");
    WriteAtomically(folder / "old.ccfg", "progress");
    EXPECT_FALSE(Http::handleDownloadEnd(folder / "old", folder / "old.ccfg", folder / "missing"));
    EXPECT_EQ(ReadTextFile(folder / "old"), "old");
    EXPECT_FALSE(FileExists(folder / "old.ccfg"));
    EXPECT_EQ(TakeLogs("[HttpRequestService][ERROR] MoveTo:"), 2);
}

}  // namespace
}  // namespace qz
