#pragma once

#include "frame/net/download/DownloadFiles.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Noise.h"

namespace qz::test {

/// A server with a file, a place to download it to, and the reports of how downloads have ended.
class DownloadTest : public FrameworkTest {
protected:
    static constexpr int kMiB = 1 << 20;

    /// Runs until a download has reported, and a little longer to see that it does so only once.
    std::string Outcome(double secondsEach = 0.002) {
        EXPECT_TRUE(StepUntil([&] { return !reports.empty(); }, secondsEach));
        StepFor(2);
        EXPECT_EQ(reports.size(), 1u);
        return reports.empty() ? "" : std::exchange(reports, {}).front();
    }

    /// The "Range" headers of the requests from that one on.
    std::vector<std::string> Ranges(int first = 0) const {
        std::vector<std::string> ranges;
        for (const HttpRequest& request : server.Requests()) ranges.push_back(request.Header("Range"));
        return {ranges.begin() + first, ranges.end()};
    }

    void ExpectInPlace(std::string_view expected) const {
        EXPECT_TRUE(AsText(ReadFile(path)) == expected) << "The file differs";
        EXPECT_FALSE(FileExists(path + ".ctmp"));
        EXPECT_FALSE(FileExists(path + ".ccfg"));
    }

    HttpServer server;
    std::string url = server.Url("/file");
    std::string path = folder / "downloads/new/file.bin";
    std::vector<std::string> reports;
    const Delegate<void(const std::string&)> report = [this](const std::string& text) { reports.push_back(text); };
};

}  // namespace qz::test
