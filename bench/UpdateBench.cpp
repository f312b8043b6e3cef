/*
 * Compares the installation of a full 200 MiB package by the update controller with curl and unzip
 * doing the same job, both from a local HTTPS server. The benchmark writes the package, times the
 * external tools, then reads the version files, describes the package in the config and drives the
 * controller at 60 frames a second. The trust file and the config must be in place before the
 * update starts. Besides the total time, it watches the longest frame.
 */
#include <chrono>
#include <random>
#include <thread>

#include "bench/Bars.h"
#include "client/update/ResourceUpdateController.h"
#include "engine/net/Network.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/text/Format.h"
#include "tests/support/Certificate.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Nginx.h"

namespace qz::bench {
namespace {

constexpr int kFileCount = 2000;
// 209,715,200 / 2,000 is 104,857 after rounding down; the 1 added makes the files together reach
// 200 MiB rather than fall just short.
constexpr std::size_t kFileSize = (200 << 20) / kFileCount + 1;

/// Its files deflate to about half, as bundles do.
void WritePackage(const std::string& path) {
    std::mt19937 random(1);
    ZipWriter zip(path);
    Bytes content(kFileSize);
    for (int i = 0; i < kFileCount; ++i) {
        // Values below 16 carry 4 random bits in each byte of 8, which is why the data shrinks to
        // about half.
        std::ranges::generate(content, [&] { return random() % 16; });
        // Spreads the files over 20 folders: file 45 becomes AssetBundles/Android/5/45.vessel3d.
        zip.Add(Format("AssetBundles/Android/{0}/{1}.vessel3d", i % 20, i), content, {.level = 1});
    }
    // This and the next entry are the two files beyond kFileCount that the check after the
    // installation expects.
    zip.Add("AssetBundles/Android/AssetDatabase.manifest", AsBytes("Version=1000100\n\n"), {});
    zip.Add("Resource.ini", AsBytes("ResourceVersionName = 1.0.1\n"), {});
    zip.Finish();
}

QZ_BENCHMARK(PackageInstallation) {
    const test::TempFolder served, peerFolder;
    WritePackage(served / "full.zip");
    const test::Certificate certificate;
    const test::Nginx cdn(served.Path(), certificate);
    NoteLoad("before");
    int run = 0;
    const double peer = BestSeconds(3, [&] {
        // A new name for each run, so that unzip never meets files of an earlier one, about which
        // it would ask.
        const std::string name = peerFolder / std::to_string(++run);
        test::RunProgram({"curl", "-sSf", "--cacert", certificate.File(), "-o", name + ".zip", cdn.Url("/full.zip")});
        test::RunProgram({"unzip", "-q", name + ".zip", "-d", name});
    });

    test::Sandbox sandbox;
    engine::Network::SetTrustFile(certificate.File());
    const Routine reading = VersionInfo::Initialize();
    test::StartFramework(sandbox)->StartCoroutine(reading);
    // The version information is read by a coroutine, which needs frames to go on; the config and
    // the controller are touched only once it is done.
    if (!sandbox.StepUntil([&] { return reading.IsDone(); })) throw Exception("The version files were not read");
    // Size and checksum come from the very file that the server hands out, so they match what is
    // downloaded.
    const Json entry = Json::Object({{"downloadUrl", "full.zip"},
                                     {"size", FileSize(served / "full.zip")},
                                     {"crc", FileUtils::getCRC(served / "full.zip")}});
    const auto config = InstanceManager::GetModel<ConfigModel>();
    config->hotupdateUrl = cdn.Url("/");
    config->setConfig(ConfigModel::CG_AndroidVersion(), Json::Object({{"versionName", "1.0.1"},
                                                                      {"versionCode", 1000100},
                                                                      {"assemblyVersion", "1.0.0"},
                                                                      {"patchFullAssets", entry}}));

    const auto controller = InstanceManager::GetController<ResourceUpdateController>();
    double longestFrame = 0;
    const double ours = BestSeconds(1, [&] {
        controller->ParseUpdateVersion();
        controller->StartUpdate();
        // At most 7,200 frames, or two minutes. An update that stalls ends the loop here and is
        // then caught by the file count below.
        for (int frame = 0; frame < 60 * 120 && !controller->isSuccessCompleted(); ++frame) {
            // The end of the frame is fixed before its work starts, so the sleep fills up what is
            // left of 16.667 ms. After a longer step the time has passed and the sleep returns at
            // once.
            const auto next = std::chrono::steady_clock::now() + std::chrono::microseconds(16'667);
            // Times the step without the sleep, so the figure is the work of a frame and not its
            // length.
            longestFrame = std::max(longestFrame, BestSeconds(1, [&] { sandbox.Step(1, 1.0 / 60); }));
            std::this_thread::sleep_until(next);
        }
    });
    // Checked before any result is reported, so that an update that gave up early does not count
    // as a fast one.
    if (ListFiles(GameEnvironment::AssetRootPath(), Listing::Recursive).size() != kFileCount + 2)
        throw Exception("The package was not installed");

    Note("curl followed by unzip, 2,000 files (200 MiB)", peer, "s");
    Note("download, installation and reload at 60 frames a second", ours, "s");
    NoteLoad("after");
    // The time of the controller includes the waiting at 60 frames a second. With 5 s for the
    // tools, the bar of 0.8 allows it 4 s.
    AtMost("installation against curl and unzip", ours / peer, 0.8, "x");
    AtMost("longest frame meanwhile", longestFrame * 1000, 16, "ms");
}

}  // namespace
}  // namespace qz::bench
