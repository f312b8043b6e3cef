#include "bench/Bars.h"
#include "engine/net/Network.h"
#include "frame/core/io/FileUtils.h"
#include "frame/net/download/HttpDownloadService.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Nginx.h"
#include "tests/support/Noise.h"

namespace qz::bench {
namespace {

constexpr int kMiB = 1 << 20;

/// The running framework, and nginx with one file for it.
class Site {
public:
    Site(int mebibytes, int bytesPerSecond) : nginx_(sandbox_.folder.Path(), certificate_, bytesPerSecond) {
        File file(source_, File::Mode::Create);
        for (int i = 0; i < mebibytes; ++i) file.Write(AsBytes(test::Noise(kMiB)));
        file.Flush();
        crc_ = FileUtils::getCRC(source_);
        engine::Network::SetTrustFile(certificate_.File());
        test::StartFramework(sandbox_);
    }

    double SecondsOfDownload(int runs, int workers) {
        return BestSeconds(runs, [&] {
            bool hasEnded = false;
            New<HttpDownloadService>()->startDownloadService(
                nginx_.Url("/file"), NewPath(), FileSize(source_), workers, nullptr, nullptr,
                [&](int, int, const std::string&) { hasEnded = true; }, nullptr, 1, crc_);
            if (!sandbox_.StepUntil([&] { return hasEnded; }, 0.001)) throw IOException("The download has failed");
        });
    }

    double SecondsOfCurl(int runs) {
        return BestSeconds(runs, [&] {
            test::RunProgram({"curl", "-fsS", "--cacert", certificate_.File(), "-o", NewPath(), nginx_.Url("/file")});
        });
    }

private:
    std::string NewPath() { return source_ + std::to_string(++copies_); }

    test::Sandbox sandbox_;
    test::Certificate certificate_;
    test::Nginx nginx_;
    std::string source_ = sandbox_.folder / "file";
    std::uint32_t crc_ = 0;
    int copies_ = 0;
};

}  // namespace

QZ_BENCHMARK(DownloadOverTls) {
    Site site(256, 0);
    const double memoryBefore = PeakMiB();
    const double ours = site.SecondsOfDownload(3, 5);
    const double curl = site.SecondsOfCurl(3);
    Note("256 MiB with 5 workers, CRC included", ours, "s");
    Note("The same with curl", curl, "s");
    AtMost("Ours against curl", ours / curl, 1.5, "times");
    AtMost("Extra memory", PeakMiB() - memoryBefore, 32, "MiB");
}

QZ_BENCHMARK(DownloadWithRateLimit) {
    Site site(20, kMiB);
    const double five = site.SecondsOfDownload(1, 5);
    Note("20 MiB with 5 workers at 1 MiB/s a connection", five, "s");
    AtLeast("Faster than one worker by", site.SecondsOfDownload(1, 1) / five, 4, "times");
}

}  // namespace qz::bench
