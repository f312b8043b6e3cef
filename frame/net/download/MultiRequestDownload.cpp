/*
 * Downloads a file through parallel web requests into a temporary file, which is moved into place
 * at the end. Start resumes or creates the fragment table and sends the requests; each of them
 * ends in OnRequestEnded, where the last one to end decides between failing and another pass.
 * Finish, Fail and Restart call Close first, so the timer is unscheduled before a final callback
 * runs.
 */
#include "frame/net/download/MultiRequestDownload.h"

#include "frame/core/app/SystemManager.h"
#include "frame/core/log/Log.h"
#include "frame/core/util/QZCallback.h"
#include "frame/net/download/HttpDownloadService.h"
#include "frame/net/download/HttpDownloader.h"

namespace qz {

MultiRequestDownload::MultiRequestDownload(Arguments arguments, std::int64_t totalSize)
    : arguments_(std::move(arguments)),
      totalSize_(totalSize),
      files_(arguments_.url, arguments_.savePath, arguments_.IsSameNameDownload) {
    if (!arguments_.behaviour) arguments_.behaviour = SystemManager::getInstance();
}

MultiRequestDownload::~MultiRequestDownload() {
    Close();
}

void MultiRequestDownload::Start() {
    if (totalSize_ <= 0) return Fail("The server does not tell the size of " + arguments_.url);
    // Must come before CreateTable, which narrows the size to int.
    if (totalSize_ >= DownloadFiles::kSizeLimit) return Fail(DownloadFiles::TooLargeText(totalSize_));
    try {
        table_ = CreateTable();
    } catch (const IOException& error) {
        Log::Error("[HttpRequestService][ERROR] createFlagmentManager at:" + ExceptionText(error));
        return Fail(error.Message());
    }
    // A resumed table may lack nothing, in which case only the move is left to do.
    if (table_->IsComplete()) return Finish();
    timer_ = QZScheduler::timer(arguments_.behaviour->GetGameObject(), arguments_.freCallback,
                                Action(this, &MultiRequestDownload::ReportProgress));
    while (const auto fragment = table_->fetchNextFlagment()) Request(fragment);
}

std::shared_ptr<FlagmentManager> MultiRequestDownload::CreateTable() const {
    if (const auto table = files_.Resume(totalSize_)) return table;
    HttpDownloadService::CreateAllParentDirs(files_.tempPath);
    const int size = static_cast<int>(totalSize_);
    // The size per request, rounded up: 1000 bytes for 3 requests give 999 / 3 + 1 = 334. A
    // MaxCoroutine of 0 or less counts as 1, which avoids a division by zero.
    return files_.StartAfresh(size, (size - 1) / std::max(arguments_.MaxCoroutine, 1) + 1);
}

void MultiRequestDownload::Request(const std::shared_ptr<DownFlagment>& fragment) {
    // Both callbacks hold this reference, which keeps the object alive until the request has
    // ended.
    const auto self = Shared(this);
    HttpRequestService::HttpGetRequestRangFile(
        arguments_.url, files_.tempPath, fragment, [self, fragment] { self->OnRequestEnded(*fragment, std::nullopt); },
        arguments_.retryTimes, [self, fragment](const std::string& error) { self->OnRequestEnded(*fragment, error); },
        arguments_.behaviour, arguments_.TimeOut, arguments_.getResponseHeader, arguments_.setRequestHeader);
}

void MultiRequestDownload::ReportProgress() {
    files_.Save(*table_);
    const int speed = table_->getNetworkSpeed();
    if (arguments_.progressCallback) {
        arguments_.progressCallback(table_->getDownloadedCount(), table_->getTotalSize(), speed);
    }
}

void MultiRequestDownload::OnRequestEnded(DownFlagment& fragment, const std::optional<std::string>& error) {
    // Released before the count below is read, or this fragment would still be taken for a running
    // one.
    table_->releaseFlagment(fragment);
    if (error) lastError_ = error;
    if (table_->Exit) return;
    if (table_->IsComplete()) return Finish();
    if (table_->getDownloadingFlagmentCount() > 0) return;
    // Reached by the last request to end. If it succeeded while an earlier one failed, the gaps
    // get another pass.
    error ? Fail(*error) : Restart();
}

void MultiRequestDownload::Restart() {
    Close();
    const int done = table_->getDownloadedCount();
    const auto next = New<MultiRequestDownload>(arguments_, totalSize_);
    next->mostDone_ = std::max(done, mostDone_);
    // Since mostDone_ begins at -1, the first pass always counts as headway. If every pass ends
    // with 0 bytes, the counts handed on are 0, 1, 2 and 3, so the fourth pass is the last and
    // this object reports the failure.
    next->fruitlessRestarts_ = done > mostDone_ ? 0 : fruitlessRestarts_ + 1;
    if (next->fruitlessRestarts_ < kMaxFruitlessRestarts) return next->Start();
    Fail(lastError_.value_or(HttpDownloader::kNetworkErrorText));
}

void MultiRequestDownload::Finish() {
    Close();
    if (!HttpRequestService::handleDownloadEnd(files_.destPath, files_.cfgPath, files_.tempPath)) {
        return Fail("Cannot move the download to " + files_.destPath);
    }
    if (arguments_.callback) QZCallback::CallActionWithTryCatch(arguments_.callback, arguments_.errorcall);
}

void MultiRequestDownload::Fail(const std::string& text) {
    Close();
    if (arguments_.errorcall) QZCallback::CallActionWithTryCatch(arguments_.errorcall, text);
}

// Can run several times, as in Restart, Fail and then the destructor, and also without a table
// when Start gave up early.
void MultiRequestDownload::Close() {
    if (table_) table_->close();
    QZScheduler::unschedule(timer_);
}

}  // namespace qz
