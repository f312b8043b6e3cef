#pragma once

#include "frame/core/thread/TaskList.h"
#include "frame/net/download/DownloadListener.h"
#include "frame/net/download/FlagmentManager.h"

namespace qz {

/// One worker's job: fetches fragment after fragment until none is left or the table is closed.
class DownloadTask : public ITask {
public:
    /// One failure more than this in a row ends the download.
    static constexpr int MaxRetryTime = 2;

    DownloadTask(std::string fileURL, std::string tempPath, std::shared_ptr<FlagmentManager> table,
                 std::shared_ptr<TaskListener> taskListener, std::shared_ptr<ExceptionListener> exceptionListener)
        : fileURL_(std::move(fileURL)),
          tempPath_(std::move(tempPath)),
          table_(std::move(table)),
          taskListener_(std::move(taskListener)),
          exceptionListener_(std::move(exceptionListener)) {}

    void run() override;

private:
    bool Transfer(DownFlagment& fragment);
    /// Ends early when the table is closed.
    void Pause(double seconds) const;

    std::string fileURL_;
    std::string tempPath_;
    std::shared_ptr<FlagmentManager> table_;
    std::shared_ptr<TaskListener> taskListener_;
    std::shared_ptr<ExceptionListener> exceptionListener_;
};

}  // namespace qz
