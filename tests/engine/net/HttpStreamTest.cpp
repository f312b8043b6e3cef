/*
 * Tests the blocking HTTP stream against a local server that can be told to misbehave. Fetch
 * drives a stream from request to end of body, so an error at any stage comes out of it as an
 * exception. The cases cover connection reuse, cut or silent answers, cancellation and certificate
 * checks.
 */
#include "engine/net/HttpStream.h"

#include <gmock/gmock.h>

#include "engine/net/Network.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Noise.h"

namespace qz::engine {
namespace {

using test::HttpResponse;
using test::HttpServer;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using enum HttpResponse::Fault;

// Reads pieces of up to 5000 bytes until Read gives 0, which marks the end of the body.
std::string Fetch(HttpStream::Request request) {
    HttpStream stream(std::move(request));
    std::string body;
    Bytes piece(5000);
    while (const std::size_t count = stream.Read(piece)) body += AsText(ByteView(piece).first(count));
    return body;
}

TEST(HttpStream, ReadsBodiesAsSentOverOneConnectionAndLeavesRedirectsAlone) {
    HttpServer server;
    const std::string body = test::Noise(700'000);
    // The body is noise and not gzip, so it arrives intact only if the stream leaves encoded
    // content undecoded.
    server.Serve("/file", {.body = body, .headers = {{"Content-Encoding", "gzip"}}});
    server.Serve("/moved", HttpResponse::Redirect("/file"));

    // Compared inside EXPECT_TRUE so that a mismatch does not print 700,000 bytes.
    EXPECT_TRUE(Fetch({.url = server.Url("/file")}) == body);
    EXPECT_EQ(Fetch({.url = server.Url("/file"), .method = "HEAD"}), "");
    EXPECT_EQ(HttpStream({.url = server.Url("/moved")}).Head().status, 302);
    // Following the redirect would have made a fourth request.
    EXPECT_EQ(server.RequestCount(), 3);
    EXPECT_EQ(server.ConnectionCount(), 1);
}

TEST(HttpStream, ThrowsForCutBodiesTimeOutsAndCancellation) {
    HttpServer server;
    // The body breaks off after 4 of its 10 bytes. This has to throw, or the caller would take the
    // short body for a whole one.
    server.Serve("/cut", {.body = "0123456789", .fault = Cut, .faultAfter = 4});
    server.Serve("/hang", {.fault = Hang});
    server.Serve("/stall", {.body = "0123456789", .fault = Stall, .faultAfter = 4});
    const auto timesOut = ThrowsMessage<IOException>(HasSubstr("timed out"));

    EXPECT_THROW(Fetch({.url = server.Url("/cut")}), IOException);
    // A server that does not answer runs into responseTimeout; one that falls silent within the
    // body runs into readTimeout.
    EXPECT_THAT([&] { Fetch({.url = server.Url("/hang"), .responseTimeout = 0.05}); }, timesOut);
    EXPECT_THAT([&] { Fetch({.url = server.Url("/stall"), .readTimeout = 0.05}); }, timesOut);
    const int before = server.RequestCount();
    // Turns true once the server has the request, so the cancellation strikes while the stream is
    // waiting for an answer. The count is taken beforehand because earlier requests are in it too.
    const auto hasArrived = [&] { return server.RequestCount() > before; };
    EXPECT_THAT([&] { Fetch({.url = server.Url("/hang"), .isCancelled = hasArrived}); },
                ThrowsMessage<IOException>(HasSubstr("cancelled")));
}

TEST(HttpStream, AcceptsOnlyATrustedCertificateForTheHost) {
    const test::Certificate right;
    const test::Certificate otherName("DNS:example.test");
    HttpServer server(&right);
    HttpServer impostor(&otherName);
    server.Serve("/", {.body = "secret"});
    impostor.Serve("/", {.body = "forged"});

    EXPECT_THROW(Fetch({.url = server.Url()}), IOException);
    // The impostor's own certificate is now accepted as an issuer, which leaves the wrong host
    // name as the reason to refuse it.
    Network::SetTrustFile(otherName.File());
    EXPECT_THROW(Fetch({.url = impostor.Url()}), IOException);
    Network::SetTrustFile(right.File());
    EXPECT_EQ(Fetch({.url = server.Url()}), "secret");
}

}  // namespace
}  // namespace qz::engine
