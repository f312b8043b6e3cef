#pragma once

#include <atomic>
#include <mutex>

#include "engine/scene/GameObject.h"
#include "frame/net/download/DownloadListener.h"

namespace qz {

class DownloadRun;

/// Downloads one URL into one file on several threads, resuming what an earlier download has left beside the
/// destination. A failure ends it and shows a retry dialog, or calls `errorCall`. Its operations are for any thread,
/// and a running download keeps it alive.
///
///     service = New<HttpDownloadService>();
///     service->startDownloadService(url, path, size, 5, onStart, onProgress, onEnd, nullptr, 1, crc);
class HttpDownloadService : public Object, public TaskListener, public ExceptionListener {
    QZ_TYPE(HttpDownloadService, Object, "QZFrame.HttpDownloadService", TaskListener, ExceptionListener)

public:
    using StateCallback = DownloadListenerWrapper::StateCallback;
    using ProgressCallback = DownloadListenerWrapper::ProgressCallback;

    /// Attempts at setting the download up, at least 1.
    int Retry_Times = 1;
    /// Replaces the retry dialog: called on the main thread, once per start.
    Delegate<void(const std::string&)> errorCall;

    /// The callbacks run on the main thread.
    void startDownloadService(std::string fileURL, std::string destPath, std::int64_t totalSize, int MAX_THREAD_COUNT,
                              StateCallback funcNotifyDownloadStart, ProgressCallback funcNotifyDownloadProgress,
                              StateCallback funcNotifyDownloadEnd, Ref<engine::GameObject> gameObject = nullptr,
                              float freCallback = 1, std::uint32_t verifyCRC = 0);
    /// Closes what this service was downloading before.
    ///
    ///     totalSize         asked of the server when not positive
    ///     MAX_THREAD_COUNT  at most 8; chosen from the size when not positive
    ///     gameObject        carries the progress timer; none is the system manager's
    ///     freCallback       seconds between progress reports, each of which also saves the progress
    ///     verifyCRC         the file's CRC-32; 0 is no check
    void startDownloadService(std::string fileURL, std::string destPath, std::int64_t totalSize, int MAX_THREAD_COUNT,
                              std::shared_ptr<DownloadListener> downloadListener,
                              Ref<engine::GameObject> gameObject = nullptr, float freCallback = 1,
                              std::uint32_t verifyCRC = 0);
    /// Starts again with the same arguments. `forceChangeProxy` has no effect, here or below.
    void restartDownloadService(bool forceChangeProxy);
    /// Stops without a further report, and leaves the files to resume from.
    void close();

    /// In the next frame, unless the download has been closed or started anew by then.
    void AskRetryOrErrorCall(const std::string& des, bool forceChangeProxy = false);
    /// Takes this download's retry dialog away.
    void closeRetryDownload();
    /// Saves and reports the progress.
    void progressCallback();
    /// Checks the temporary file, moves it into place and reports the end.
    void handleDownloadEnd();

    void notifyTaskEnd(DownloadTask& task) override;
    void notifyMemoryFull(int downloadedCount, int totalSize, const std::string& des,
                          std::int64_t space_usable) override;
    void notifyWebAuth(const std::string& des) override;
    void notifyDownloadError(int downloadedCount, int totalSize, const std::string& des) override;

    static void CreateAllParentDirs(const std::string& path);
    static int FlagmentSizeFor(int fileSize);
    static int ThreadCountFor(int maxThreadCount, int flagmentCount);

private:
    friend class DownloadRun;

    struct Arguments {
        std::string fileURL;
        std::string destPath;
        std::int64_t totalSize = -1;
        int MAX_THREAD_COUNT = 4;
        std::shared_ptr<DownloadListener> downloadListener;
        Ref<engine::GameObject> gameObject;
        float freCallback = 1;
        std::uint32_t verifyCRC = 0;
    };

    void Start(Arguments arguments);
    std::shared_ptr<DownloadRun> CurrentRun() const;
    void PostFailure(int generation, const std::string& des);
    void ReportFailure(const std::string& des);

    /// Raised by every start and close, so that what was posted before can tell that it is out of date.
    std::atomic<int> generation_ = 0;
    mutable std::mutex runMutex_;
    std::weak_ptr<DownloadRun> run_;
    /// Held while a run checks and moves the temporary file, which the set-up of the next one must not overlap.
    std::mutex filesMutex_;

    // Main thread only.
    Arguments arguments_;
    std::string IDFlag_NotifyRetryDialog;
    bool isError = false;
};

}  // namespace qz
