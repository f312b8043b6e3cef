#pragma once

#include "runtime/Reflection.h"

namespace qz {

class DownFlagment;
class DownloadTask;

/// Follows a download, on any thread. Counts are in bytes and the speed in KiB per second.
class DownloadListener {
    QZ_INTERFACE(DownloadListener, "QZFrame.DownloadListener")

    virtual void notifyDownloadStart(int downloadedCount, int totalSize, const std::string& des) = 0;
    virtual void notifyDownloadProgress(int downloadedCount, int totalSize, int speed) = 0;
    /// Only once the file is in place.
    virtual void notifyDownloadEnd(int downloadedCount, int totalSize, const std::string& des) = 0;
};

/// Follows the work of a download's workers, on their threads.
class TaskListener {
    QZ_INTERFACE(TaskListener, "QZFrame.TaskListener")

    virtual void notifyTaskStart(DownloadTask& /*task*/) {}
    virtual void notifyFlagmentStart(DownFlagment& /*fragment*/) {}
    virtual void notifyFlagmentEnd(DownFlagment& /*fragment*/) {}
    virtual void notifyTaskEnd(DownloadTask& task) = 0;
};

/// Hears of the failures that end a download, on any thread. `des` is meant for the user.
class ExceptionListener {
    QZ_INTERFACE(ExceptionListener, "QZFrame.ExceptionListener")

    virtual void notifyMemoryFull(int downloadedCount, int totalSize, const std::string& des,
                                  std::int64_t space_usable) = 0;
    /// The network has answered with a page of its own, probably for signing in.
    virtual void notifyWebAuth(const std::string& des) = 0;
    virtual void notifyDownloadError(int downloadedCount, int totalSize, const std::string& des) = 0;
};

/// A listener made of three callbacks, any of which may be empty.
class DownloadListenerWrapper : public Object, public DownloadListener {
    QZ_TYPE(DownloadListenerWrapper, Object, "QZFrame.DownloadListenerWrapper", DownloadListener)

public:
    using StateCallback = Delegate<void(int downloadedCount, int totalSize, const std::string& des)>;
    using ProgressCallback = Delegate<void(int downloadedCount, int totalSize, int speed)>;

    StateCallback funcNotifyDownloadStart;
    ProgressCallback funcNotifyDownloadProgress;
    StateCallback funcNotifyDownloadEnd;
    /// Whether the callbacks run in the next frame, instead of at once on the notifying thread.
    bool RunInMainThread = true;

    void setDownloadListenerAction(StateCallback start, ProgressCallback progress, StateCallback end);

    void notifyDownloadStart(int downloadedCount, int totalSize, const std::string& des) override;
    void notifyDownloadProgress(int downloadedCount, int totalSize, int speed) override;
    void notifyDownloadEnd(int downloadedCount, int totalSize, const std::string& des) override;

private:
    void Deliver(const auto& callback, const auto&... arguments) const;
};

}  // namespace qz
