/*
 * Shows the common dialogs through one helper, Show, which builds a dialog, lets a set-up function
 * fill in its listeners, flags and text, and then shows it. The shorter forms pass fixed arguments
 * on to ShowDialogCustom, while the big dialog and the caller's own template go to Show directly.
 * Since the content loads later, text and captions given during set-up are applied once it is
 * there. The remaining functions work on dialogs that already exist.
 */
#include "frame/ui/dialog/DialogUtils.h"

#include "engine/ui/text/Text.h"
#include "frame/core/app/QZApplication.h"
#include "frame/core/scene/GameObjectList.h"
#include "frame/ui/popup/PopManager.h"

namespace qz {

namespace {

/// Builds a dialog from the template, lets `setUp` fill it in and shows it, on the main thread.
DialogUtils::Shown Show(std::string assetBundle, std::string resName, bool mode, Delegate<void(Dialog&)> setUp) {
    // Everything is captured by value, because a queued step runs when this function has returned
    // and its arguments are gone.
    const auto showStep = [=] {
        const auto dialog = New<Dialog>(assetBundle, resName, "", mode);
        setUp(*dialog);
        dialog->show();
        return dialog;
    };
    if (QZApplication::IsMainThread()) return showStep();
    // The dialog is created inside the step, so on this path there is none to return yet.
    SystemManager::MainThreadTask.AddTaskInMainThread(showStep);
    return nullptr;
}

void SetButtonText(const GameObjectList& parts, std::string_view name, const DialogUtils::Caption& text) {
    const Ref<engine::GameObject> button = parts.Find(name);
    // A missing caption keeps the template's label, whereas an empty string is still written.
    if (!button || !text) return;
    if (const auto label = button->GetComponentInChildren<engine::Text>(true)) label->SetText(*text);
}

}  // namespace

DialogUtils::Shown DialogUtils::ShowDialogCustom(std::string txt, bool mode, Action confirmCallBack,
                                                 Caption comfirmText, Action cancelCallBack, Caption cancelText,
                                                 bool only_confirm, bool hasCloseButton, Action closeCallBack,
                                                 bool isSystemDialog, bool isBlurBg) {
    const CommonUiAsset& small = Dialog_Confirm_Cancel_UI_Define;
    return Show(small.assetBundle, small.resName, mode, [=](Dialog& dialog) {
        dialog.confirmListener = confirmCallBack;
        dialog.cancelListener = cancelCallBack;
        dialog.closeListerner = closeCallBack;
        dialog.only_confirm = only_confirm;
        dialog.hasCloseButton = hasCloseButton;
        dialog.IsSystemDialog = isSystemDialog;
        dialog.isBlurBackGround = isBlurBg;
        dialog.setText(txt);
        // Without captions no callback is needed. One caption is enough to add it, and the other
        // button then keeps its label.
        if (!comfirmText && !cancelText) return;
        // The buttons exist only after loading, so relabelling waits for the callback. The dialog
        // comes in as an argument and is not captured, as a dialog that owned a callback owning it
        // would never be freed.
        dialog.AddNotifyLoadedCB(
            [=](const std::shared_ptr<PopLayout>& pop) { setDlgBtnText(pop, comfirmText, cancelText); });
    });
}

DialogUtils::Shown DialogUtils::ShowTxtDialogCustom(std::string txt, bool mode, Action confirmCallBack,
                                                    Caption confirmText, Action cancelCallBack, Caption cancelText,
                                                    bool isSystemDialog, bool isBlurBg) {
    // The two false values are only_confirm and hasCloseButton: confirm and cancel show, close
    // does not, and so it needs no listener.
    return ShowDialogCustom(txt, mode, confirmCallBack, confirmText, cancelCallBack, cancelText, false, false, nullptr,
                            isSystemDialog, isBlurBg);
}

DialogUtils::Shown DialogUtils::ShowTxtDialog(std::string txt, bool mode, Action confirmCallBack, Action cancelCallBack,
                                              bool isSystemDialog, bool isBlurBg) {
    return ShowTxtDialogCustom(txt, mode, confirmCallBack, {}, cancelCallBack, {}, isSystemDialog, isBlurBg);
}

DialogUtils::Shown DialogUtils::ShowConfirmDialog(std::string txt, bool mode, Action confirmCallBack,
                                                  bool isSystemDialog, bool isBlurBg) {
    // Here only_confirm is true, which hides the cancel button, so its listener is null.
    return ShowDialogCustom(txt, mode, confirmCallBack, {}, nullptr, {}, true, false, nullptr, isSystemDialog,
                            isBlurBg);
}

DialogUtils::Shown DialogUtils::ShowConfirmBigDialog(Caption title, std::string txt, bool mode, Action confirmCallBack,
                                                     bool isSystemDialog, bool isBlurBg, bool noConfirm) {
    const CommonUiAsset& big = Dialog_Confirm_Cancel_BigUI_Define;
    // The cancel button is always hidden here and hasCloseButton keeps its default of false. With
    // noConfirm true, NotifyLoaded therefore hides all three buttons, and the dialog has to be
    // closed by code.
    return Show(big.assetBundle, big.resName, mode, [=](Dialog& dialog) {
        dialog.confirmListener = confirmCallBack;
        dialog.only_confirm = true;
        dialog.no_confirm = noConfirm;
        dialog.IsSystemDialog = isSystemDialog;
        dialog.isBlurBackGround = isBlurBg;
        dialog.setText(txt, title);
    });
}

void DialogUtils::ShowDialog(std::string assetBundle, std::string assetBundleName, bool mode, Action confirmCallBack,
                             Action cancelCallBack, bool isSystemDialog) {
    // As setText is not called, no text waits for the loading and the template's own is left
    // alone. The button flags keep their defaults, so confirm and cancel show and close is hidden.
    Show(std::move(assetBundle), std::move(assetBundleName), mode, [=](Dialog& dialog) {
        dialog.confirmListener = confirmCallBack;
        dialog.cancelListener = cancelCallBack;
        dialog.IsSystemDialog = isSystemDialog;
    });
}

void DialogUtils::showConfirmDialog(std::string tips, Action callback, bool isBlurBg) {
    // The first true is the mode and the second isSystemDialog.
    ShowConfirmDialog(std::move(tips), true, std::move(callback), true, isBlurBg);
}

void DialogUtils::showYesAndNoDialog(std::string text, Action confirmCallBack, Action cancelCallBack, bool isBlurBg) {
    ShowTxtDialog(std::move(text), true, std::move(confirmCallBack), std::move(cancelCallBack), true, isBlurBg);
}

void DialogUtils::setDlgBtnText(const Ref<PopLayout>& askDialog, const Caption& comfirmText,
                                const Caption& cancelText) {
    // The reference must point to a living dialog, since it is used unchecked. Without a
    // GameObjectList nothing is relabelled.
    const Ref<GameObjectList> parts = askDialog->GetScript<GameObjectList>();
    if (!parts) return;
    SetButtonText(*parts, "confirm", comfirmText);
    SetButtonText(*parts, "cancel", cancelText);
}

std::shared_ptr<PopLayout> DialogUtils::findPopLayoutWithName(std::string_view name) {
    // The order decides between equal names: a match in the system layer hides one in the stage's.
    // A layer that does not exist is skipped, so the search also works without a stage.
    for (const Ref<PopManager>& layer : {PopManager::OfSystem(), PopManager::OfCurrentStage()}) {
        if (auto pop = layer ? layer->FindFirstPopLayoutByName(name) : nullptr) return pop;
    }
    return nullptr;
}

std::shared_ptr<PopLayout> DialogUtils::getTopPopLayout() {
    const Ref<PopManager> layer = PopManager::OfCurrentStage();
    // Null can mean that the stage has no layer, so it does not prove that no system dialog is
    // open.
    return layer ? layer->GetTopPopLayout() : nullptr;
}

}  // namespace qz
