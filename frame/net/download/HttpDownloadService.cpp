#include "frame/net/download/HttpDownloadService.h"

#include "frame/core/app/SystemManager.h"
#include "frame/net/download/DownloadRun.h"
#include "frame/ui/dialog/DefaultDialogUtils.h"
#include "frame/ui/popup/PopManager.h"
#include "runtime/io/File.h"

namespace qz {
namespace {

constexpr int kMiB = 1 << 20;
constexpr int kMaxThreads = 8;

std::shared_ptr<PopLayout> FindSystemPopUp(const std::string& name) {
    const Ref<PopManager> layer = PopManager::OfSystem();
    // Most pop-ups have no name, and neither has the dialog of a download that was never started.
    return layer && !name.empty() ? layer->FindFirstPopLayoutByName(name) : nullptr;
}

}  // namespace

void HttpDownloadService::startDownloadService(std::string fileURL, std::string destPath, std::int64_t totalSize,
                                               int MAX_THREAD_COUNT, StateCallback funcNotifyDownloadStart,
                                               ProgressCallback funcNotifyDownloadProgress,
                                               StateCallback funcNotifyDownloadEnd, Ref<engine::GameObject> gameObject,
                                               float freCallback, std::uint32_t verifyCRC) {
    const auto listener = New<DownloadListenerWrapper>();
    listener->setDownloadListenerAction(funcNotifyDownloadStart, funcNotifyDownloadProgress, funcNotifyDownloadEnd);
    startDownloadService(std::move(fileURL), std::move(destPath), totalSize, MAX_THREAD_COUNT, listener,
                         std::move(gameObject), freCallback, verifyCRC);
}

void HttpDownloadService::startDownloadService(std::string fileURL, std::string destPath, std::int64_t totalSize,
                                               int MAX_THREAD_COUNT, std::shared_ptr<DownloadListener> downloadListener,
                                               Ref<engine::GameObject> gameObject, float freCallback,
                                               std::uint32_t verifyCRC) {
    if (!downloadListener) downloadListener = New<DownloadListenerWrapper>();
    const Arguments arguments{std::move(fileURL),          std::move(destPath),   totalSize,   MAX_THREAD_COUNT,
                              std::move(downloadListener), std::move(gameObject), freCallback, verifyCRC};
    close();
    DownloadRun::OnMainThread([self = Shared(this), arguments, generation = generation_.load()] {
        if (self->generation_ == generation) self->Start(arguments);
    });
}

void HttpDownloadService::restartDownloadService(bool) {
    close();
    DownloadRun::OnMainThread([self = Shared(this), generation = generation_.load()] {
        if (self->generation_ != generation) return;
        if (!self->arguments_.downloadListener) throw InvalidOperationException("The download has never been started");
        self->Start(self->arguments_);
    });
}

void HttpDownloadService::Start(Arguments arguments) {
    closeRetryDownload();
    arguments_ = std::move(arguments);
    isError = false;
    IDFlag_NotifyRetryDialog =
        "NotifyRetryDialog@HttpDownloadService ID_HASH:" + std::to_string(DownloadFiles::UrlHash(arguments_.fileURL));
    const auto run = New<DownloadRun>(Shared(this));
    {
        const std::scoped_lock lock(runMutex_);
        run_ = run;
    }
    run->Start();
}

void HttpDownloadService::close() {
    ++generation_;
    if (const auto run = CurrentRun()) run->Close();
}

std::shared_ptr<DownloadRun> HttpDownloadService::CurrentRun() const {
    const std::scoped_lock lock(runMutex_);
    return run_.lock();
}

void HttpDownloadService::AskRetryOrErrorCall(const std::string& des, bool) {
    PostFailure(generation_, des);
}

void HttpDownloadService::PostFailure(int generation, const std::string& des) {
    SystemManager::MainThreadTask.AddTaskInMainThread([self = Shared(this), generation, des] {
        if (self->generation_ == generation) self->ReportFailure(des);
    });
}

void HttpDownloadService::ReportFailure(const std::string& des) {
    // Set first: `errorCall` may restart the download, which clears it.
    const bool wasReported = std::exchange(isError, true);
    if (errorCall) {
        if (!wasReported) errorCall(des);
        return;
    }
    if (FindSystemPopUp(IDFlag_NotifyRetryDialog)) return;
    const auto dialog = DefaultDialogUtils::ShowTxtDialog(
        des, /*mode=*/true, [self = Shared(this)] { self->restartDownloadService(false); }, nullptr,
        /*isSystemDialog=*/true, /*isBlurBg=*/false, /*only_confirm=*/true);
    if (dialog) dialog->Name = IDFlag_NotifyRetryDialog;
}

void HttpDownloadService::closeRetryDownload() {
    DownloadRun::OnMainThread([self = Shared(this)] {
        if (const auto dialog = FindSystemPopUp(self->IDFlag_NotifyRetryDialog)) dialog->Dispose();
    });
}

void HttpDownloadService::progressCallback() {
    if (const auto run = CurrentRun()) run->ReportProgress();
}

void HttpDownloadService::handleDownloadEnd() {
    if (const auto run = CurrentRun()) run->Finish();
}

void HttpDownloadService::notifyTaskEnd(DownloadTask& task) {
    if (const auto run = CurrentRun()) run->notifyTaskEnd(task);
}

void HttpDownloadService::notifyMemoryFull(int downloadedCount, int totalSize, const std::string& des,
                                           std::int64_t space_usable) {
    if (const auto run = CurrentRun()) run->notifyMemoryFull(downloadedCount, totalSize, des, space_usable);
}

void HttpDownloadService::notifyWebAuth(const std::string& des) {
    if (const auto run = CurrentRun()) run->notifyWebAuth(des);
}

void HttpDownloadService::notifyDownloadError(int downloadedCount, int totalSize, const std::string& des) {
    if (const auto run = CurrentRun()) run->notifyDownloadError(downloadedCount, totalSize, des);
}

void HttpDownloadService::CreateAllParentDirs(const std::string& path) {
    std::size_t separator = 0;
    for (;;) {
        const std::size_t slash = path.find('/', separator + 1);
        separator = slash != std::string::npos ? slash : path.find('\\', separator + 1);
        if (separator == std::string::npos) return;
        CreateFolder(path.substr(0, separator));
    }
}

int HttpDownloadService::FlagmentSizeFor(int fileSize) {
    if (fileSize > 100 * kMiB) return 8 * kMiB;
    if (fileSize > 40 * kMiB) return 4 * kMiB;
    if (fileSize > 10 * kMiB) return 2 * kMiB;
    if (fileSize > 4 * kMiB) return kMiB;
    return std::min(fileSize, kMiB / 2);
}

int HttpDownloadService::ThreadCountFor(int maxThreadCount, int flagmentCount) {
    const int wanted = maxThreadCount > 0 ? maxThreadCount : std::max(flagmentCount / 3, 1);
    return std::min({wanted, kMaxThreads, flagmentCount});
}

}  // namespace qz
