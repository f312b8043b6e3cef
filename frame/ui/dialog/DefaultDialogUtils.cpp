/*
 * Builds a text dialog from a replaceable template and shows it on the main thread, whichever
 * thread asks. The dialog is created and configured on the calling thread, while its text and its
 * showing are left to a step that runs at once or is queued. A system dialog whose layer has no
 * root yet goes to a coroutine, which looks again in each frame.
 */
#include "frame/ui/dialog/DefaultDialogUtils.h"

#include <mutex>

#include "frame/core/app/QZApplication.h"
#include "frame/core/log/Log.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/popup/PopManager.h"
#include "runtime/Immortal.h"

namespace qz {

namespace {

struct DefaultTemplate {
    static DefaultTemplate& Get() {
        static Immortal<DefaultTemplate> instance;
        return *instance;
    }

    // Returns copies of both names taken under one lock, so a caller cannot get the bundle of one
    // template with the resource of another, and needs no lock afterwards.
    auto Read() {
        const std::scoped_lock lock(mutex);
        return std::pair(DefaultDialog_assetBundle, DefaultDialog_resName);
    }

    std::mutex mutex;
    std::optional<std::string> DefaultDialog_assetBundle = DialogUtils::Dialog_Confirm_Cancel_UI_Define.assetBundle;
    std::optional<std::string> DefaultDialog_resName = DialogUtils::Dialog_Confirm_Cancel_UI_Define.resName;
};

}  // namespace

void DefaultDialogUtils::InitDefaultDialogUI(std::optional<std::string> assetBundle,
                                             std::optional<std::string> resName) {
    DefaultTemplate& current = DefaultTemplate::Get();
    const std::scoped_lock lock(current.mutex);
    current.DefaultDialog_assetBundle = std::move(assetBundle);
    current.DefaultDialog_resName = std::move(resName);
}

std::shared_ptr<Dialog> DefaultDialogUtils::ShowTxtDialog(std::string txt, bool mode, Action confirmCallBack,
                                                          Action cancelCallBack, bool isSystemDialog, bool isBlurBg,
                                                          bool only_confirm) {
    const auto [assetBundle, resName] = DefaultTemplate::Get().Read();
    // Half a template is refused too: a bundle without a resource name logs the error and returns
    // null.
    if (!assetBundle || !resName) {
        Log::Error("DefaultDialogUtils.ShowTxtDialog assetBundle:{0} resName:{1}", assetBundle.value_or(""),
                   resName.value_or(""));
        return nullptr;
    }
    const auto dialog = New<Dialog>(*assetBundle, *resName, "", mode, only_confirm);
    dialog->confirmListener = std::move(confirmCallBack);
    dialog->cancelListener = std::move(cancelCallBack);
    dialog->IsSystemDialog = isSystemDialog;
    dialog->isBlurBackGround = isBlurBg;
    dialog->HideWhenNewDialog = false;

    // The step owns the dialog and the text, so both last until the queue runs it, even if the
    // caller drops the returned pointer.
    const auto showStep = [dialog, txt = std::move(txt)] {
        dialog->setText(txt);
        if (!dialog->IsSystemDialog || PopManager::OfSystem()->PopRoot) return dialog->show();
        SystemManager::getInstance()->StartCoroutine(DelayShowDialog(dialog));
    };
    QZApplication::IsMainThread() ? showStep() : SystemManager::MainThreadTask.AddTaskInMainThread(showStep);
    return dialog;
}

// The pointer is taken by value, so the coroutine keeps the dialog alive between frames.
Routine DefaultDialogUtils::DelayShowDialog(std::shared_ptr<Dialog> dialog) {
    while (!PopManager::OfSystem()->PopRoot) co_yield NextFrame();
    dialog->show();
}

}  // namespace qz
