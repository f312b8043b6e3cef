/*
 * Runs an update through a replaceable downloader, waits for it by polling, retries it quietly and
 * then turns to a dialog. WaitForCompleted is that loop, StartUpdate decides whether a start is
 * due, and Dispose drops the downloader so that InitDownloader makes another. The saved callbacks
 * let ReStartUpdate equip the new one like the old.
 */
#include "client/config/UpdateController.h"

#include "frame/core/util/TimeUtil.h"
#include "frame/ui/dialog/DialogUtils.h"

namespace qz {
namespace {

constexpr std::int64_t kRestSeconds = 600;

}  // namespace

void UpdateController::InitDownloader(Callback onComplete, Callback onResponse, bool isShowError) {
    if (!HasLiveDownloader()) updateDownloader = CreateUpdateDownloader();
    if (!updateDownloader) throw NullReferenceException(GetType().Name() + " makes no downloader");
    updateDownloader->Init(onComplete, onResponse,
                           isShowError ? Action(this, &UpdateController::ShowRetryDialog) : nullptr);
    // Moved only now, because Init above still needed them.
    save_OnComplete = std::move(onComplete);
    save_OnResponse = std::move(onResponse);
    save_isShowError = isShowError;
}

void UpdateController::StartUpdate() {
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    // The rest counts from the last start and applies only after a success: 599 seconds later
    // nothing happens, at 600 the update runs again.
    if (isDownloading() || (isSuccessCompleted() && now - lastDownloadTime < kRestSeconds)) return;
    lastDownloadTime = now;
    if (!HasLiveDownloader()) InitDownloader(nullptr, nullptr, false);
    // The extra reference keeps the downloader alive if a callback disposes this controller during
    // the call.
    Shared(updateDownloader.get())->StartUpdate();
}

void UpdateController::ReStartUpdate() {
    Dispose();
    InitDownloader(save_OnComplete, save_OnResponse, save_isShowError);
    StartUpdate();
}

Routine UpdateController::WaitForCompleted() {
    if (!isDownloading()) {
        StartUpdate();
        co_yield NextFrame();
    }
    int retryTimes = 0;
    int retryDialogTimes = 0;
    while (!isSuccessCompleted()) {
        // Leaves a fresh start time before its errors are judged, so retries cannot follow each
        // other without a pause.
        if (TimeHelper::ClientNowSeconds() - lastDownloadTime <= 1) {
            co_yield WaitForSeconds(1);
        } else if (!isErrorCompleted()) {
            co_yield WaitForSeconds(0.1f);
        } else if (++retryTimes <= MaxRetryTimes) {
            ReStartUpdate();
        } else {
            retryTimes = 0;
            // With a limit of 2, one dialog is shown and the second round ends the wait without
            // success, so callers must check the outcome.
            if (++retryDialogTimes >= MaxRetryDialog) co_return;
            ShowRetryDialog();
            co_yield WaitForSeconds(5);
        }
    }
}

void UpdateController::ShowRetryDialog() {
    Dispose();
    DialogUtils::showReconnectionDialog();
}

void UpdateController::Dispose() {
    if (const auto downloader = std::exchange(updateDownloader, nullptr)) downloader->Dispose();
    QZController::Dispose();
}

}  // namespace qz
