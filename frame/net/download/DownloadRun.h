#pragma once

#include "frame/action/scheduler/QZScheduler.h"
#include "frame/net/download/DownloadFiles.h"
#include "frame/net/download/HttpDownloadService.h"

namespace qz {

/// One start of an HttpDownloadService, kept alive by its threads. They report to it and not to the
/// service, so what a closed run's threads still say cannot touch the next one.
class DownloadRun : public Object, public TaskListener, public ExceptionListener {
    QZ_TYPE(DownloadRun, Object, "QZFrame.DownloadRun", TaskListener, ExceptionListener)

public:
    /// Made and started on the main thread; the rest is for any.
    explicit DownloadRun(std::shared_ptr<HttpDownloadService> service);
    ~DownloadRun() override;
    void Start();

    /// At once when called there, else in the next frame.
    static void OnMainThread(const Action& action);

    /// Tells whether it was still open.
    bool Close();
    void ReportProgress();
    /// Only the first call counts.
    void Finish();

    void notifyTaskEnd(DownloadTask& task) override;
    void notifyMemoryFull(int downloadedCount, int totalSize, const std::string& des,
                          std::int64_t space_usable) override;
    void notifyWebAuth(const std::string& des) override;
    void notifyDownloadError(int downloadedCount, int totalSize, const std::string& des) override;

private:
    void SetUp(int attempts);
    /// A failed size query is reported only in the last attempt.
    std::shared_ptr<FlagmentManager> createFlagmentManager(bool isLastAttempt);
    void StartWorkers(const std::shared_ptr<FlagmentManager>& table);
    std::shared_ptr<FlagmentManager> Table() const;
    int totalSizeAllFlagment() const;
    /// Ends the workers and the timer.
    void Stop();
    /// The failure to report, if there is one.
    std::optional<std::string> MoveIntoPlace();
    bool HasRightChecksum() const;
    void Fail(const std::string& des);

    std::shared_ptr<HttpDownloadService> service_;
    HttpDownloadService::Arguments arguments_;
    const int generation_;
    const DownloadFiles files_;
    std::atomic<bool> closed_ = false;
    std::atomic<bool> finished = false;
    /// Guards the table's pointer and is held while saving, so that nothing is saved once Stop has returned.
    mutable std::mutex mutex_;
    std::shared_ptr<FlagmentManager> flagMgr;
    /// Main thread only.
    QZScheduler::Handle progressTimer;
};

}  // namespace qz
