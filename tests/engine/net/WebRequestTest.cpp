/*
 * Tests web requests that run in the background and report to the main thread as the engine steps.
 * Most tests go through Complete, which sends a request and steps until it is done; a request's
 * result, error, headers and download handler are then compared with what the local server was
 * told to send. Tests about timing, waiting and aborting send and step by hand. Besides plain
 * answers they cover failures, redirects, certificates, local files, size limits and handlers that
 * decode, store or stream the body.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/AssetHandlers.h"
#include "engine/net/Url.h"
#include "engine/platform/MainThread.h"
#include "runtime/text/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Sound.h"

namespace qz::engine {
namespace {

using test::HttpResponse;
using test::HttpServer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using enum HttpResponse::Fault;
using enum RequestResult;

// Notes the calls it gets in order, and lets a test end the transfer from within ReceiveData
// through goOn.
class RecordingHandler : public DownloadHandler {
    QZ_TYPE(RecordingHandler, DownloadHandler, "Test.RecordingHandler")

public:
    // A buffer of 4 bytes, so that even a short body comes in several pieces.
    RecordingHandler() : DownloadHandler(4) {}

    void ReceiveContentLengthHeader(std::uint64_t length) override { Record("length " + std::to_string(length)); }
    bool ReceiveData(ByteView data) override {
        Record(std::string(AsText(data)));
        // An empty goOn means to carry on; returning false makes the request fail.
        return !goOn || goOn();
    }
    void CompleteContent() override { Record("complete"); }

    std::vector<std::string> calls;
    Delegate<bool()> goOn;

private:
    void Record(std::string call) {
        // Handlers may touch engine objects, so their calls have to come on the main thread even
        // though the transfer does not run there.
        EXPECT_TRUE(MainThread::IsCurrent());
        calls.push_back(std::move(call));
    }
};

class WebRequests : public test::EngineTest {
protected:
    std::shared_ptr<WebRequest> Complete(const std::shared_ptr<WebRequest>& request) {
        request->Send();
        // Not even a request that is bound to fail, such as one with an empty URL, may be done
        // before a step has run. Callers can therefore rely on completion coming later.
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }, 0));
        return request;
    }
    std::shared_ptr<WebRequest> Fetch(const std::string& url) { return Complete(WebRequest::Get(url)); }

    HttpServer server;
};

TEST_F(WebRequests, GiveTheFinalResponseOfARedirectAndKeepTheConnection) {
    // The body and headers of the redirect itself must leave no trace in the result, hence the
    // X-Old header that is looked for below.
    server.Serve("/old", {.status = 302, .body = "moved", .headers = {{"Location", "/a%20b"}, {"X-Old", "1"}}});
    // The leading three bytes are the UTF-8 byte order mark, which Text leaves out. The two
    // headers differ just in case, so they are joined as "a, b".
    server.Serve("/a%20b", {.body = "\xEF\xBB\xBFสวัสดี", .headers = {{"X-Tag", "a"}, {"x-tag", "b"}}});
    // The second path is written with a raw space and has to be escaped to reach "/a%20b".
    for (const char* path : {"/old", "/a b"}) {
        const auto request = Fetch(server.Url(path));
        EXPECT_EQ(request->Result(), Success) << request->Error();
        EXPECT_EQ(request->ResponseCode(), 200);
        EXPECT_EQ(request->downloadHandler->Text(), "สวัสดี");
        EXPECT_EQ(request->GetResponseHeader("X-TAG"), "a, b");
        EXPECT_EQ(request->GetResponseHeader("X-Old"), std::nullopt);
    }
    // Three requests in all, as the first path takes two, and one connection for them.
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST_F(WebRequests, SendFormsVerbsAndHeaders) {
    server.Serve("/", {.body = "ok"});
    WebForm form;
    form.AddField("a b", "1&2=中");
    form.AddField("n", 7);
    Complete(WebRequest::Post(server.Url(), form));
    const auto put = New<WebRequest>(server.Url(), "PUT");
    put->uploadData = {1, 0, 2};
    put->useHttpContinue = true;
    put->SetRequestHeader("X-Sign", "abc");
    // A line break would let the value add a header of its own. The refused call leaves the
    // earlier value "abc" in place, as the server's record shows.
    EXPECT_THROW(put->SetRequestHeader("X-Sign", "a\r\nHost: other"), ArgumentException);
    EXPECT_EQ(Complete(put)->ResponseCode(), 200);
    // A request can be sent once; another attempt needs a new object.
    EXPECT_THROW(put->Send(), InvalidOperationException);
    // The length is that of the body "ok", which a HEAD answer announces without sending it.
    EXPECT_EQ(Complete(New<WebRequest>(server.Url(), "HEAD"))->GetResponseHeader("Content-Length"), "2");
    // The verb is checked when sending, and this one does not reach the server: three requests are
    // seen, not four.
    EXPECT_THROW(New<WebRequest>(server.Url(), "GET / HTTP/1.1\r\n")->Send(), ArgumentException);

    const auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].method + " " + seen[0].body, "POST a%20b=1%262%3D%E4%B8%AD&n=7");
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    // The length 6 is given because the body contains a zero byte, at which a plain C string would
    // end.
    EXPECT_EQ(seen[1].method + seen[1].body, std::string("PUT\1\0\2", 6));
    EXPECT_EQ(seen[1].Header("X-Sign") + " " + seen[1].Header("Expect"), "abc 100-continue");
    EXPECT_EQ(seen[2].method, "HEAD");
}

TEST_F(WebRequests, TellTheKindsOfFailureApart) {
    WriteAtomically(folder / "secret", "secret");
    // Lists the answer, the expected result and the status code. The code tells how far things
    // got: 0 without any answer, 200 when the body broke off after the headers, 302 when a
    // redirect was refused. Redirect("/") points to itself and would otherwise go on for good.
    const std::tuple<HttpResponse, RequestResult, int> cases[] = {
        {{.status = 503}, ProtocolError, 503},
        {{.fault = Drop}, ConnectionError, 0},
        {{.body = "abcdef", .fault = Cut, .faultAfter = 3}, ConnectionError, 200},
        {HttpResponse::Redirect("/"), ConnectionError, 302},
        {HttpResponse::Redirect(FileUrl(folder / "secret")), ConnectionError, 302},
    };
    for (const auto& [response, result, status] : cases) {
        server.Serve("/", response);
        const auto request = Fetch(server.Url());
        EXPECT_EQ(request->Result(), result) << request->Error();
        EXPECT_EQ(request->ResponseCode(), status) << request->Error();
        EXPECT_NE(request->Error(), "");
        // A server must not be able to send the request on to a local file.
        EXPECT_NE(request->downloadHandler->Text(), "secret");
    }
    // An empty, incomplete or unsupported URL ends as a failed request rather than an exception
    // from Send.
    for (const char* url : {"", "http://", "ftp://127.0.0.1/x"})
        EXPECT_EQ(Fetch(url)->Result(), ConnectionError) << url;
}

TEST_F(WebRequests, KeepNoLongerAnswerInMemoryThanTheirHandlerTakes) {
    const auto refused = [](const std::shared_ptr<WebRequest>& request) {
        EXPECT_EQ(request->Result(), DataProcessingError) << request->Error();
        EXPECT_THAT(request->Error(), HasSubstr("longer than"));
        EXPECT_LE(request->downloadHandler->Data().size(), DownloadHandlerBuffer::kDefaultMaxSize);
    };
    // One that announces its length is refused before its body is read.
    server.Serve("/big", {.body = std::string(DownloadHandlerBuffer::kDefaultMaxSize + 1, 'x')});
    refused(Fetch(server.Url("/big")));
    // Having sent less than the limit shows that the transfer was stopped early, and not judged
    // after it had arrived in full.
    EXPECT_LT(server.SentBytes(), DownloadHandlerBuffer::kDefaultMaxSize);

    // One that does not is cut off once it is longer.
    test::ChildProcess quiet({"/usr/bin/python3", "-c", R"(
import http.server
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.end_headers()
        self.wfile.write(b"y" * 101)
server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
print("port", server.server_port, flush=True)
server.handle_request()
)"});
    // The child listens on a port chosen by the system and prints it, so the port is known only
    // after this line has arrived.
    ASSERT_TRUE(quiet.WaitForOutput("\n")) << quiet.Output();
    const auto request = WebRequest::Get("http://127.0.0.1:" + Split(Trim(quiet.Output()), " ").back() + "/");
    // The child sends 101 bytes without a Content-Length, one more than fits, so the excess shows
    // only while reading.
    request->downloadHandler = New<DownloadHandlerBuffer>(100);
    refused(Complete(request));

    // Exactly 100 bytes are still accepted: the limit itself is allowed.
    server.Serve("/fits", {.body = std::string(100, 'z')});
    const auto fits = WebRequest::Get(server.Url("/fits"));
    fits->downloadHandler = New<DownloadHandlerBuffer>(100);
    EXPECT_EQ(Complete(fits)->downloadHandler->Text(), std::string(100, 'z'));
}

TEST_F(WebRequests, TimeOutOnTheEnginesClock) {
    server.Serve("/", {.body = "abcd", .fault = Stall, .faultAfter = 1});
    const auto request = WebRequest::Get(server.Url());
    request->timeout = 20;
    request->Send();
    // Waits for the first byte, so that the timeout strikes a transfer under way. One byte of the
    // four announced is the progress of 0.25.
    ASSERT_TRUE(StepUntil([&] { return request->DownloadedBytes() == 1; }, 0));
    EXPECT_EQ(request->DownloadProgress(), 0.25f);
    // Moves the engine's clock to 19.5 seconds, short of the 20 allowed; one more second passes
    // it. No real time has to go by.
    Step(1, 19.5);
    EXPECT_FALSE(request->IsDone());
    Step(1, 1);
    EXPECT_EQ(request->Result(), ConnectionError);
    EXPECT_EQ(request->Error(), "Request timeout");
}

TEST_F(WebRequests, NeedATrustedCertificateForTheHostAndNeverFallBackToHttp) {
    const test::Certificate certificate, otherName("DNS:example.org");
    HttpServer secure(&certificate), impostor(&otherName);
    secure.Serve("/", {.body = "safe"});
    // The plain target is on the other server, so following this redirect would show in that
    // server's count.
    secure.Serve("/down", HttpResponse::Redirect(server.Url("/plain")));
    server.Serve("/up", HttpResponse::Redirect(secure.Url("/down")));

    // No trust file has been set yet, so the certificate itself is refused. With the impostor's
    // own certificate accepted, what remains wrong is its name.
    EXPECT_THAT(Fetch(secure.Url())->Error(), HasSubstr("certificate"));
    Network::SetTrustFile(otherName.File());
    EXPECT_THAT(Fetch(impostor.Url())->Error(), HasSubstr("name"));
    // Both were turned away before a request was sent.
    EXPECT_EQ(secure.RequestCount() + impostor.RequestCount(), 0);

    Network::SetTrustFile(certificate.File());
    EXPECT_EQ(Fetch(secure.Url())->downloadHandler->Text(), "safe");
    EXPECT_THAT(Fetch(secure.Url("/down"))->Error(), HasSubstr("Insecure redirect"));
    // The step up to HTTPS is followed, but the next hop back down is not.
    EXPECT_THAT(Fetch(server.Url("/up"))->Error(), HasSubstr("Insecure redirect"));
    // The one request is "/up"; "/plain" was not asked for.
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(WebRequests, LoadLocalFiles) {
    // The name holds a space and "%41", which decodes to "A". Each of the three spellings must
    // still reach this file and not one named "a bA.txt".
    const std::string path = folder / "a b%41.txt";
    WriteAtomically(path, "local");
    for (const std::string& url : {path, "file://" + path, FileUrl(path)}) {
        const auto request = Fetch(url);
        // A local file reports the codes of HTTP, so callers need no special case; a missing one
        // counts as a ProtocolError.
        EXPECT_EQ(request->ResponseCode(), 200) << url;
        EXPECT_EQ(request->downloadHandler->Text(), "local");
    }
    EXPECT_EQ(Fetch(folder / "missing")->Result(), ProtocolError);

    // Local files can be asked for directly, but not by way of a redirect from a server.
    server.Serve("/away", HttpResponse::Redirect(FileUrl(path)));
    const auto away = Fetch(server.Url("/away"));
    EXPECT_EQ(away->Result(), ConnectionError);
    EXPECT_EQ(away->downloadHandler->Text(), "");
}

TEST_F(WebRequests, MakeAPictureOrASoundOfTheBodyOrFail) {
    server.Serve("/picture", {.body = std::string(AsText(New<Texture2D>(3, 2)->EncodeToPNG()))});
    server.Serve("/sound", {.body = std::string(AsText(test::SteadyWav(0.5f, 0.25f)))});
    const auto fetch = [&](const char* path, std::shared_ptr<DownloadHandler> handler) {
        return Complete(New<WebRequest>(server.Url(path), "GET", std::move(handler)));
    };

    const auto picture = New<DownloadHandlerTexture>();
    EXPECT_EQ(fetch("/picture", picture)->Result(), Success);
    EXPECT_EQ(picture->Content()->Width(), 3);
    const auto sound = New<DownloadHandlerAudioClip>(AudioType::Wav);
    EXPECT_EQ(fetch("/sound", sound)->Result(), Success);
    EXPECT_NEAR(sound->Content()->Length(), 0.25f, 0.001f);

    // The transfers themselves succeed, but the body is not what the handler can decode: a sound
    // as a picture, WAV data as Ogg Vorbis, a picture as a sound of unknown type.
    for (const auto& [path, handler] : std::initializer_list<std::pair<const char*, std::shared_ptr<DownloadHandler>>>{
             {"/sound", New<DownloadHandlerTexture>()},
             {"/sound", New<DownloadHandlerAudioClip>(AudioType::OggVorbis)},
             {"/picture", New<DownloadHandlerAudioClip>(AudioType::Unknown)}}) {
        EXPECT_EQ(fetch(path, handler)->Result(), DataProcessingError) << path;
    }
}

TEST_F(WebRequests, CreateOrAppendToAFile) {
    server.Serve("/", {.body = "abc"});
    const auto download = [&](const std::string& path, bool append) {
        return Complete(New<WebRequest>(server.Url(), "GET", New<DownloadHandlerFile>(path, append)))->Result();
    };
    // The folder "new" does not exist yet, so the handler has to create it.
    const std::string path = folder / "new/file";
    download(path, false);
    download(path, true);
    EXPECT_EQ(ReadTextFile(path), "abcabc");
    // Without append the earlier content is replaced: six bytes become three.
    download(path, false);
    EXPECT_EQ(ReadTextFile(path), "abc");
    // On Linux a write to /dev/full fails for lack of space, which must surface as a failed
    // request.
    EXPECT_EQ(download("/dev/full", true), DataProcessingError);
}

TEST_F(WebRequests, StreamInPiecesUntilTheHandlerRefusesOrDisposes) {
    WriteAtomically(folder / "digits", "0123456789");
    // Declared outside the lambda because a goOn callback disposes of the request while it is
    // running. It is assigned before Complete sends it.
    std::shared_ptr<WebRequest> request;
    const auto stream = [&](Delegate<bool()> goOn) {
        const auto handler = New<RecordingHandler>();
        handler->goOn = goOn;
        Complete(request = New<WebRequest>(folder / "digits", "GET", handler));
        return handler->calls;
    };
    // Ten bytes through a buffer of four make pieces of 4, 4 and 2.
    EXPECT_THAT(stream(nullptr), ElementsAre("length 10", "0123", "4567", "89", "complete"));
    // Once refused, the handler gets neither another piece nor CompleteContent.
    EXPECT_THAT(stream([] { return false; }), ElementsAre("length 10", "0123"));
    EXPECT_EQ(request->Result(), DataProcessingError);
    // Disposes first and then returns true. The request must stop all the same, without any
    // further call to the handler.
    EXPECT_THAT(stream([&] { return request->Dispose(), true; }), ElementsAre("length 10", "0123"));
    EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(WebRequests, ReceiveBetweenFramesAndLoseNothingWhenTheyGetAhead) {
    // The body is 48 MiB, so 16 MiB are left over once the first 32 have been sent ahead of the
    // frames.
    constexpr std::size_t kAhead = 32 << 20;
    std::string body(kAhead + (16 << 20), 'x');
    // Marks every 1009th byte with a running number that wraps at 256, so that a lost or misplaced
    // block shows up in the comparison.
    for (std::size_t i = 0; i < body.size(); i += 1009) body[i] = static_cast<char>(i / 1009);
    server.Serve("/", {.body = body});
    const auto request = WebRequest::Get(server.Url());
    request->Send();
    // No frame runs here, so the bytes can only move if the transfer goes on by itself. The count
    // limits the wait to 30,000 sleeps.
    for (int wait = 0; wait < 30'000 && server.SentBytes() < kAhead; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(server.SentBytes(), kAhead);
    // Lets the sockets drain, so that the transfer has had to pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Step();
    // One step hands over what has gathered, but the paused remainder still has to come.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }, 0));
    EXPECT_TRUE(AsText(request->downloadHandler->Data()) == body);
}

TEST_F(WebRequests, WaitForAFreeConnectionWhichAnAbortGivesUp) {
    Network::SetMaxHostConnections(1);
    // The first request to arrive gets no answer and so keeps the one connection occupied.
    server.ServeInTurn("/", {{.fault = Hang}, {.body = "second"}});
    const auto first = WebRequest::Get(server.Url()), second = WebRequest::Get(server.Url());
    first->Send();
    second->Send();
    // Makes sure the first request has reached the server before it is aborted; otherwise the
    // second could have been given the hanging answer.
    ASSERT_TRUE(StepUntil([&] { return server.RequestCount() > 0; }));
    EXPECT_EQ(server.ConnectionCount(), 1);
    // The abort has to free the connection slot, or the second request would wait for good.
    first->Abort();
    ASSERT_TRUE(StepUntil([&] { return second->IsDone(); }));
    EXPECT_EQ(second->downloadHandler->Text(), "second");
}

}  // namespace
}  // namespace qz::engine
