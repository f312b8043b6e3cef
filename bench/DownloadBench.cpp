/*
 * Serves a file of noise from a local nginx over TLS and times the framework's download service
 * against curl and aria2c, then checks how much several workers gain when each connection is
 * limited. Site owns the server, the certificate and the downloaded copies. It hands out downloads
 * as actions that hold a pointer to it, so it must outlive them.
 */
#include <unistd.h>

#include "bench/Bars.h"
#include "engine/net/Network.h"
#include "frame/core/io/FileUtils.h"
#include "frame/net/download/HttpDownloadService.h"
#include "runtime/io/Path.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Nginx.h"
#include "tests/support/Noise.h"

namespace qz::bench {
namespace {

constexpr int kMiB = 1 << 20;

/// The running framework, and nginx with one file for it.
class Site {
public:
    // nginx_ is built from the sandbox's folder and the certificate, so both must stay declared
    // before it.
    Site(int mebibytes, int bytesPerSecond) : nginx_(sandbox_.folder.Path(), certificate_, bytesPerSecond) {
        File file(source_, File::Mode::Create);
        for (int i = 0; i < mebibytes; ++i) file.Write(AsBytes(test::Noise(kMiB)));
        // The file is still open when getCRC reads it by path, so the flush has to come first.
        file.Flush();
        crc_ = FileUtils::getCRC(source_);
        engine::Network::SetTrustFile(certificate_.File());
        test::StartFramework(sandbox_);
    }

    double SecondsOfDownload(int runs, int workers) { return BestSeconds(runs, Download(workers)); }

    /// Ours, with the CRC checked.
    Action Download(int workers) {
        // The service reports its end through a callback while the sandbox steps, so the action
        // itself keeps stepping until `hasEnded` is set. If the wait ends without that, it throws,
        // and a broken download never passes for a fast one.
        return [this, workers] {
            bool hasEnded = false;
            New<HttpDownloadService>()->startDownloadService(
                nginx_.Url("/file"), NewPath(), FileSize(source_), workers, nullptr, nullptr,
                [&](int, int, const std::string&) { hasEnded = true; }, nullptr, 1, crc_);
            if (!sandbox_.StepUntil([&] { return hasEnded; }, 0.001)) throw IOException("The download has failed");
        };
    }

    Action Curl() {
        return [this] {
            test::RunProgram({"curl", "-fsS", "--cacert", certificate_.File(), "-o", NewPath(), nginx_.Url("/file")});
        };
    }

    Action Aria2(int connections) {
        return [this, connections] {
            const std::string path = NewPath();
            const std::string count = std::to_string(connections);
            test::RunProgram({"aria2c", "-q", "-x", count, "-s", count, "--ca-certificate=" + certificate_.File(), "-d",
                              Path::Folder(path), "-o", Path::FileName(path), nginx_.Url("/file")});
        };
    }

    /// Removes the copies made so far, and has the disk write out what is left of them, untimed.
    void Settle() {
        // Copies are numbered from 1, and `removed_` follows `copies_`: after three downloads this
        // removes file1 to file3, and the next call starts at file4. The source has no number and
        // stays.
        for (; removed_ < copies_; ++removed_) RemoveFile(source_ + std::to_string(removed_ + 1));
        const File folder(sandbox_.folder.Path(), File::Mode::Read);
        // Writes out the whole file system that holds the folder; the handle only tells which one.
        syncfs(folder.Descriptor());
    }

private:
    std::string NewPath() { return source_ + std::to_string(++copies_); }

    test::Sandbox sandbox_;
    test::Certificate certificate_;
    test::Nginx nginx_;
    std::string source_ = sandbox_.folder / "file";
    std::uint32_t crc_ = 0;
    int copies_ = 0;
    int removed_ = 0;
};

}  // namespace

QZ_BENCHMARK(DownloadOverTls) {
    Site site(256, 0);
    // Read once the site is up, so that the cost of setting it up is not charged to the downloads.
    const double memoryBefore = PeakMiB();
    NoteLoad("before");
    const std::vector<double> times =
        BestSecondsInTurns(5, {site.Download(5), site.Curl(), site.Aria2(5)}, [&] { site.Settle(); });
    NoteLoad("after");
    Note("256 MiB with 5 workers, CRC included", times[0], "s");
    Note("The same with curl", times[1], "s");
    Note("The same with aria2c over 5 connections", times[2], "s");
    AtMost("Ours against curl", times[0] / times[1], 0.8, "times");
    AtMost("Extra memory", PeakMiB() - memoryBefore, 32, "MiB");
}

QZ_BENCHMARK(DownloadWithRateLimit) {
    Site site(20, kMiB);
    // At 1 MiB/s a connection, 20 MiB take one worker about 20 s and five about 4 s, a ratio near
    // 5. The bar of 4 lets the five take up to 5 s.
    const double five = site.SecondsOfDownload(1, 5);
    Note("20 MiB with 5 workers at 1 MiB/s a connection", five, "s");
    AtLeast("Faster than one worker by", site.SecondsOfDownload(1, 1) / five, 4, "times");
}

}  // namespace qz::bench
