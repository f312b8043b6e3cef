#pragma once

#include "frame/action/scheduler/QZScheduler.h"
#include "frame/net/download/DownloadFiles.h"
#include "frame/net/http/HttpRequestService.h"

namespace qz {

/// One pass of HttpRequestService::HttpGetRequestFileMultiCoroutine: a web request for each incomplete fragment, all
/// at once. Its requests keep it alive, so it ends with its host's routines. Main thread only.
class MultiRequestDownload : public Object {
    QZ_TYPE(MultiRequestDownload, Object, "QZFrame.MultiRequestDownload")

public:
    struct Arguments {
        std::string url;
        std::string savePath;
        Action callback;
        HttpRequestService::ProgressCallback progressCallback;
        int retryTimes;
        HttpRequestService::TextCallback errorcall;
        Ref<engine::Script> behaviour;
        int TimeOut;
        HttpRequestService::RequestHook getResponseHeader;
        HttpRequestService::RequestHook setRequestHeader;
        float freCallback;
        int MaxCoroutine;
        bool IsSameNameDownload;
    };

    MultiRequestDownload(Arguments arguments, std::int64_t totalSize);
    ~MultiRequestDownload() override;

    void Start();

private:
    static constexpr int kMaxFruitlessRestarts = 3;

    std::shared_ptr<FlagmentManager> CreateTable() const;
    void Request(const std::shared_ptr<DownFlagment>& fragment);
    void ReportProgress();
    /// `error` is none when its request has succeeded.
    void OnRequestEnded(DownFlagment& fragment, const std::optional<std::string>& error);
    void Restart();
    void Finish();
    void Fail(const std::string& text);
    void Close();

    Arguments arguments_;
    std::int64_t totalSize_;
    DownloadFiles files_;
    std::shared_ptr<FlagmentManager> table_;
    QZScheduler::Handle timer_;
    std::optional<std::string> lastError_;
    /// Handed on from pass to pass: the most bytes that one has ended with, and how many in a row have not beaten it.
    int mostDone_ = -1;
    int fruitlessRestarts_ = 0;
};

}  // namespace qz
