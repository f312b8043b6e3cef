/*
 * Routines here stay on the main thread and hand blocking file work to a worker, whose answer
 * comes back through the main-thread queue. A download runs until its final report and then goes
 * through the same size and CRC test as a package from the cache. Results are written through
 * pointers into the waiting routine, while state that a worker or a late callback may touch is
 * kept alive by shared pointers. Installers take turns by entering a name in one set shared by the
 * process.
 */
#include "client/update/PackageSteps.h"

#include <set>

#include "frame/core/app/SystemManager.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "frame/core/thread/ProxyThread.h"
#include "frame/net/download/HttpDownloadService.h"
#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"

namespace qz {
namespace {

constexpr int kDownloadThreads = 5;

// The names whose turn is taken. No lock guards the set, so turns are taken and ended on the main
// thread.
std::set<std::string>& HeldTurns() {
    static Immortal<std::set<std::string>> names;
    return *names;
}

Routine CheckPackage(PackagePlan plan, bool isCrcChecked, bool* matches) {
    const auto isPlanned = std::make_shared<bool>(false);
    // The size is compared first: with a planned size of 1000, a file of 900 bytes is turned down
    // without being read for its CRC. If the work throws, isPlanned keeps its false.
    co_yield RunFileWork([=] {
        // As for the downloader, a size of 0 is an unknown one.
        *isPlanned = (FileSize(plan.DownloadPath) == plan.Size || plan.Size <= 0) &&
                     (isCrcChecked || FileUtils::getCRC(plan.DownloadPath) == plan.Crc);
        if (*isPlanned) return;
        Log::Warn("[ResourceUpdate] {0} is not the package of the version record", plan.DownloadPath);
        RemoveFile(plan.DownloadPath);
    });
    *matches = *isPlanned;
}

}  // namespace

Routine RunFileWork(Action work, bool* succeeded) {
    const auto result = std::make_shared<std::optional<bool>>();
    const auto thread = New<ProxyThread>();
    thread->runAction = [work, result] {
        bool isDone = false;
        try {
            work();
            isDone = true;
        } catch (const std::exception& error) {
            Log::Error("[ResourceUpdate] " + ExceptionText(error));
        }
        // The worker never touches the result itself. Setting it from the main-thread queue lets
        // the loop below read it without a lock.
        SystemManager::MainThreadTask.AddTaskInMainThread([result, isDone] { *result = isDone; });
    };
    thread->start();
    while (!result->has_value()) co_yield NextFrame();
    if (succeeded) *succeeded = **result;
}

Routine CheckCachedPackage(PackagePlan plan, bool* matches) {
    return CheckPackage(std::move(plan), false, matches);
}

Routine DownloadPackage(PackagePlan plan, float reportSeconds, DownloadReport report, Delegate<bool()> isAbandoned,
                        bool* matches) {
    *matches = false;
    // Reports come through the main-thread queue, so some arrive after the end or after this routine has gone.
    const auto isOver = std::make_shared<bool>(false);
    const auto forward = [=](UPDATE_STATE state, int done, int total, int speed) {
        if (*isOver || (isAbandoned && isAbandoned())) return;
        *isOver = state != UPDATE_STATE::DOWNLAOD;
        report(state, done, total, speed);
    };
    const auto service = New<HttpDownloadService>();
    // Runs also when the waiting routine is dropped halfway. Marking the download as over comes
    // first, so that reports still in the queue are ignored; a download that has ended by itself
    // is not closed again.
    const ScopeExit close([&] {
        if (std::exchange(*isOver, true)) return;
        service->closeRetryDownload();
        service->close();
    });
    service->startDownloadService(
        plan.Url, plan.DownloadPath, plan.Size, kDownloadThreads,
        [=](int done, int total, const std::string&) { forward(UPDATE_STATE::DOWNLAOD, done, total, 0); },
        [=](int done, int total, int speed) { forward(UPDATE_STATE::DOWNLAOD, done, total, speed); },
        [=](int done, int total, const std::string&) { forward(UPDATE_STATE::NONE, done, total, 0); }, nullptr,
        reportSeconds, plan.Crc);
    while (!*isOver) {
        if (isAbandoned && isAbandoned()) co_return;
        co_yield NextFrame();
    }
    // The downloader has compared every CRC but 0, which it takes for none.
    co_yield CheckPackage(plan, plan.Crc != 0, matches);
}

void ExtractPackage(const std::string& archive, const std::string& root) {
    if (!FileUtils::ExtractZipFile(archive, root)) throw IOException("Could not extract " + archive);
}

void RemoveTemporariesOf(const std::string& root, const std::vector<std::string>& names) {
    for (const std::string& name : names) RemoveFile(root + name + AtomicFile::kTemporaryEnding);
}

InstallTurn::~InstallTurn() {
    if (isHeld_) HeldTurns().erase(name_);
}

Routine InstallTurn::Wait() {
    while (!HeldTurns().insert(name_).second) co_yield NextFrame();
    // Set only after this object's own insert has succeeded, so that destroying one that still
    // waits does not end the turn of another.
    isHeld_ = true;
}

}  // namespace qz
