#include "frame/net/download/DownloadRun.h"

#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/io/FileUtils.h"
#include "frame/core/log/Log.h"
#include "frame/core/thread/ProxyThread.h"
#include "frame/net/download/DownloadTask.h"
#include "frame/net/download/HttpDownloader.h"

namespace qz {
namespace {

/// `prefix` begins the log line of a failure.
bool TryFileOperation(std::string_view prefix, const std::string& path, auto&& operation) try {
    operation();
    return true;
} catch (const IOException& error) {
    Log::Error("{0}{1} at:{2}", prefix, path, ExceptionText(error));
    return false;
}

void Delete(const std::string& path) {
    TryFileOperation("[HttpDownloadService][ERROR]Delete:", path, [&] { RemoveFile(path); });
}

}  // namespace

DownloadRun::DownloadRun(std::shared_ptr<HttpDownloadService> service)
    : service_(std::move(service)),
      arguments_(service_->arguments_),
      generation_(service_->generation_),
      files_(arguments_.fileURL, arguments_.destPath) {}

DownloadRun::~DownloadRun() {
    if (engine::MainThread::IsCurrent()) return;
    // The caller's callbacks may hold the last reference to objects that belong to the main thread.
    SystemManager::MainThreadTask.AddTaskInMainThread(
        [service = std::move(service_), listener = std::move(arguments_.downloadListener)] {});
}

void DownloadRun::Start() {
    engine::Application::Get().quitting += {this, &DownloadRun::Close};
    progressTimer =
        QZScheduler::timer(arguments_.gameObject, arguments_.freCallback, Action(this, &DownloadRun::ReportProgress));
    const auto thread = New<ProxyThread>();
    thread->runAction = [self = Shared(this), attempts = std::max(service_->Retry_Times, 1)] { self->SetUp(attempts); };
    thread->start();
}

void DownloadRun::OnMainThread(const Action& action) {
    if (engine::MainThread::IsCurrent()) return action();
    SystemManager::MainThreadTask.AddTaskInMainThread(action);
}

void DownloadRun::SetUp(int attempts) {
    while (attempts-- > 0 && !closed_) {
        try {
            if (const auto table = createFlagmentManager(attempts == 0)) return StartWorkers(table);
        } catch (const std::exception& error) {
            Log::Error("[HttpDownloadService][ERROR]createFlagmentManager at:{0} URL:{1}", ExceptionText(error),
                       arguments_.fileURL);
        }
    }
    Fail("The network response is abnormal. Please check the network and try again.");
}

std::shared_ptr<FlagmentManager> DownloadRun::createFlagmentManager(bool isLastAttempt) {
    HttpDownloadService::CreateAllParentDirs(files_.destPath);
    std::int64_t size = arguments_.totalSize;
    if (const std::scoped_lock lock(service_->filesMutex_); const auto table = files_.Resume(size)) return table;
    if (size <= 0) {
        size = HttpDownloader::getTotalSizeInNetStream(arguments_.fileURL, isLastAttempt ? this : nullptr,
                                                       [this] { return closed_.load(); });
    }
    if (size >= DownloadFiles::kSizeLimit) {
        notifyMemoryFull(0, 0, DownloadFiles::TooLargeText(size), DownloadFiles::kSizeLimit);
        return nullptr;
    }
    const std::scoped_lock lock(service_->filesMutex_);
    if (size <= 0 || closed_) return nullptr;
    const int fileSize = static_cast<int>(size);
    return files_.StartAfresh(fileSize, HttpDownloadService::FlagmentSizeFor(fileSize));
}

void DownloadRun::StartWorkers(const std::shared_ptr<FlagmentManager>& table) {
    if (closed_) return;
    arguments_.downloadListener->notifyDownloadStart(table->getDownloadedCount(), table->getTotalSize(), "开始下载");
    {
        const std::scoped_lock lock(mutex_);
        if (closed_) return;
        flagMgr = table;
    }
    const auto self = Shared(this);
    const int count = HttpDownloadService::ThreadCountFor(arguments_.MAX_THREAD_COUNT, table->getFlagmentCount());
    for (int i = 0; i < count; ++i) {
        const auto worker = New<ProxyThread>();
        worker->getTaskList().add(
            std::make_shared<DownloadTask>(arguments_.fileURL, files_.tempPath, table, self, self));
        worker->start();
    }
}

std::shared_ptr<FlagmentManager> DownloadRun::Table() const {
    const std::scoped_lock lock(mutex_);
    return flagMgr;
}

int DownloadRun::totalSizeAllFlagment() const {
    const auto table = Table();
    return table ? table->getTotalSize() : 0;
}

bool DownloadRun::Close() {
    if (closed_.exchange(true)) return false;
    Stop();
    return true;
}

void DownloadRun::Stop() {
    if (const std::scoped_lock lock(mutex_); flagMgr) flagMgr->close();
    OnMainThread([self = Shared(this)] { QZScheduler::unschedule(self->progressTimer); });
}

void DownloadRun::ReportProgress() {
    std::unique_lock lock(mutex_);
    const auto table = flagMgr;
    if (!table || table->Exit) return;
    files_.Save(*table);
    lock.unlock();
    arguments_.downloadListener->notifyDownloadProgress(table->getDownloadedCount(), table->getTotalSize(),
                                                        table->getNetworkSpeed());
}

void DownloadRun::notifyTaskEnd(DownloadTask&) {
    const auto table = Table();
    if (table && table->IsComplete() && table->getDownloadingFlagmentCount() == 0) Finish();
}

void DownloadRun::Finish() {
    const auto table = Table();
    if (!table || finished.exchange(true)) return;
    std::unique_lock lock(service_->filesMutex_);
    if (closed_) return;
    service_->closeRetryDownload();
    Stop();
    const std::optional<std::string> failure = MoveIntoPlace();
    lock.unlock();
    if (failure) return Fail(*failure);
    if (closed_.exchange(true)) return;
    arguments_.downloadListener->notifyDownloadEnd(table->getDownloadedCount(), table->getTotalSize(),
                                                   "Download Finish");
}

std::optional<std::string> DownloadRun::MoveIntoPlace() {
    Delete(files_.cfgPath);
    if (!HasRightChecksum()) {
        Delete(files_.tempPath);
        return "Failed to verify CRC, please try again!";
    }
    // The file is not flushed: whoever keeps a download across starts checks it before use, as the update does with
    // the CRC of a package that it finds, so a power cut costs the download again and never a damaged file.
    const bool isMoved = TryFileOperation("[HttpDownloadService][ERROR]MoveTo:", files_.destPath,
                                          [&] { RenameFile(files_.tempPath, files_.destPath); });
    if (!isMoved) return "Cannot move the download to " + files_.destPath;
    return std::nullopt;
}

bool DownloadRun::HasRightChecksum() const {
    if (arguments_.verifyCRC == 0) return true;
    std::uint32_t crc = 0;
    TryFileOperation("[HttpDownloadService][ERROR]Read:", files_.tempPath,
                     [&] { crc = FileUtils::getCRC(files_.tempPath); });
    if (crc == arguments_.verifyCRC) return true;
    Log::Error("[HttpDownloadService]Fail verifyCRC:{0:X8}, crc:{1:X8} tempPath:{2} URL:{3}", arguments_.verifyCRC, crc,
               files_.tempPath, arguments_.fileURL);
    return false;
}

void DownloadRun::Fail(const std::string& des) {
    if (Close()) service_->PostFailure(generation_, des);
}

void DownloadRun::notifyMemoryFull(int, int, const std::string& des, std::int64_t space_usable) {
    if (!Close()) return;
    Log::Error("[HttpDownloadService]notifyMemoryFull:{0} space_usable:{1} URL:{2}", des, space_usable,
               arguments_.fileURL);
    service_->PostFailure(generation_, des);
}

void DownloadRun::notifyWebAuth(const std::string& des) {
    if (!Close()) return;
    Log::Error("[HttpDownloadService]notifyWebAuth:{0} URL:{1}", des, arguments_.fileURL);
    service_->PostFailure(generation_, des);
}

void DownloadRun::notifyDownloadError(int downloadedCount, int totalSize, const std::string& des) {
    if (!Close()) return;
    Log::Error("[HttpDownloadService]notifyDownloadError:{0} downloadedCount:{1} totalSize:{2} URL:{3}", des,
               downloadedCount, totalSize, arguments_.fileURL);
    arguments_.downloadListener->notifyDownloadProgress(downloadedCount, totalSizeAllFlagment(), 0);
    service_->PostFailure(generation_, des);
}

}  // namespace qz
