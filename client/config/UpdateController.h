#pragma once

#include "client/config/UpdateDownloader.h"
#include "frame/core/model/QZController.h"

namespace qz {

/// Drives an update: one downloader at a time, a rest of 600 s after a success, and retries.
/// Disposing it only ends the current run.
class UpdateController : public QZController {
    QZ_TYPE(UpdateController, QZController, "QZClient.UpdateController")

public:
    using Callback = UpdateDownloader::Callback;

    /// Makes a downloader unless there is one that has not been disposed. With `isShowError` a failure goes to
    /// ShowRetryDialog.
    virtual void InitDownloader(Callback onComplete, Callback onResponse, bool isShowError);
    virtual void StartUpdate();
    /// Starts anew with the callbacks of the last InitDownloader.
    virtual void ReStartUpdate();
    /// Starts the update if need be. A failure restarts it, a second one shows the retry dialog, and when the third
    /// dialog would be due the routine ends without success.
    virtual Routine WaitForCompleted();
    virtual void ShowRetryDialog();

    virtual bool isSuccessCompleted() const { return updateDownloader && updateDownloader->isSuccessCompleted(); }
    virtual bool isErrorCompleted() const { return updateDownloader && updateDownloader->isErrorCompleted(); }
    virtual bool isDownloading() const { return updateDownloader && updateDownloader->isDownloading(); }
    void Dispose() override;

    std::shared_ptr<UpdateDownloader> updateDownloader;
    /// The client clock's seconds at the last start.
    std::int64_t lastDownloadTime = 0;
    int MaxRetryTimes = 1;
    int MaxRetryDialog = 3;

protected:
    virtual std::shared_ptr<UpdateDownloader> CreateUpdateDownloader() { return nullptr; }

private:
    bool HasLiveDownloader() const { return updateDownloader && !updateDownloader->IsDisposed(); }

    Callback save_OnComplete;
    Callback save_OnResponse;
    bool save_isShowError = false;
};

}  // namespace qz
