/*
 * Passes each download notification to its callback through one helper, which skips empty
 * callbacks and either calls at once or queues the call for the main thread.
 */
#include "frame/net/download/DownloadListener.h"

#include "frame/core/app/SystemManager.h"

namespace qz {

void DownloadListenerWrapper::Deliver(const auto& callback, const auto&... arguments) const {
    if (!callback) return;
    if (!RunInMainThread) return callback(arguments...);
    // Captures copies of the callback and its arguments, because the references end with the
    // notifying call. The task does not touch the listener, so replacing a callback later leaves
    // queued notifications with the old one.
    SystemManager::MainThreadTask.AddTaskInMainThread([=] { callback(arguments...); });
}

void DownloadListenerWrapper::setDownloadListenerAction(StateCallback start, ProgressCallback progress,
                                                        StateCallback end) {
    funcNotifyDownloadStart = std::move(start);
    funcNotifyDownloadProgress = std::move(progress);
    funcNotifyDownloadEnd = std::move(end);
}

void DownloadListenerWrapper::notifyDownloadStart(int downloadedCount, int totalSize, const std::string& des) {
    Deliver(funcNotifyDownloadStart, downloadedCount, totalSize, des);
}

void DownloadListenerWrapper::notifyDownloadProgress(int downloadedCount, int totalSize, int speed) {
    Deliver(funcNotifyDownloadProgress, downloadedCount, totalSize, speed);
}

void DownloadListenerWrapper::notifyDownloadEnd(int downloadedCount, int totalSize, const std::string& des) {
    Deliver(funcNotifyDownloadEnd, downloadedCount, totalSize, des);
}

}  // namespace qz
