#include "frame/net/download/DownloadTask.h"

#include <thread>

#include "frame/core/log/Log.h"
#include "frame/net/download/HttpDownloader.h"
#include "runtime/Clock.h"
#include "runtime/ScopeExit.h"

namespace qz {

void DownloadTask::run() {
    taskListener_->notifyTaskStart(*this);
    int failuresInARow = 0;
    while (const auto fragment = table_->fetchNextFlagment()) {
        taskListener_->notifyFlagmentStart(*fragment);
        const double startTime = Clock::Seconds();
        if (Transfer(*fragment)) {
            taskListener_->notifyFlagmentEnd(*fragment);
            failuresInARow = 0;
        } else if (++failuresInARow > MaxRetryTime) {
            exceptionListener_->notifyDownloadError(0, 0, HttpDownloader::kNetworkErrorText);
            table_->close();
        } else {
            Pause(Clock::Seconds() - startTime < 2 ? 1 : 0.1);
        }
    }
    taskListener_->notifyTaskEnd(*this);
}

bool DownloadTask::Transfer(DownFlagment& fragment) try {
    const ScopeExit release([&] { table_->releaseFlagment(fragment); });
    return HttpDownloader().startDownloadFile(fileURL_, tempPath_, fragment, *table_, exceptionListener_.get());
} catch (const std::exception& error) {
    Log::Error("[ERROR]startDownloadFile " + ExceptionText(error));
    return false;
}

void DownloadTask::Pause(double seconds) const {
    const double end = Clock::Seconds() + seconds;
    while (!table_->Exit && Clock::Seconds() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace qz
