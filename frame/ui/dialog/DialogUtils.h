#pragma once

#include "frame/ui/dialog/Dialog.h"

namespace qz {

/// A template of the common interface bundle.
struct CommonUiAsset {
    const char* assetBundle = "qzframecommonui.vessel3d";
    const char* resName;
};

/// Shows the common dialogs, from any thread; `mode` is true for a modal one. On the main thread the dialog is shown
/// and returned, and its content loads later. From another it is shown in the next frame, and none is returned.
class DialogUtils {
public:
    using Shown = std::shared_ptr<Dialog>;
    using Caption = std::optional<std::string>;

    static constexpr CommonUiAsset Dialog_Confirm_Cancel_BigUI_Define{.resName = "Dialog_Confirm_Cancel_BigUI"};
    static constexpr CommonUiAsset Dialog_Confirm_Cancel_UI_Define{.resName = "Dialog_Confirm_Cancel_UI"};
    static constexpr CommonUiAsset Loading_Asset_Define{.resName = "loading_p"};

    static Shown ShowDialogCustom(std::string txt, bool mode, Action confirmCallBack, Caption comfirmText = {},
                                  Action cancelCallBack = nullptr, Caption cancelText = {}, bool only_confirm = false,
                                  bool hasCloseButton = false, Action closeCallBack = nullptr,
                                  bool isSystemDialog = true, bool isBlurBg = true);
    static Shown ShowTxtDialogCustom(std::string txt, bool mode, Action confirmCallBack, Caption confirmText = {},
                                     Action cancelCallBack = nullptr, Caption cancelText = {},
                                     bool isSystemDialog = true, bool isBlurBg = true);
    static Shown ShowTxtDialog(std::string txt, bool mode, Action confirmCallBack, Action cancelCallBack = nullptr,
                               bool isSystemDialog = true, bool isBlurBg = true);
    static Shown ShowConfirmDialog(std::string txt, bool mode, Action confirmCallBack, bool isSystemDialog = true,
                                   bool isBlurBg = true);
    /// `mode` takes only a bool, so that a string literal in its place picks the form with a title.
    static Shown ShowConfirmBigDialog(std::string txt, std::same_as<bool> auto mode, Action confirmCallBack,
                                      bool isSystemDialog = true, bool isBlurBg = true) {
        return ShowConfirmBigDialog(Caption(), std::move(txt), mode, std::move(confirmCallBack), isSystemDialog,
                                    isBlurBg);
    }
    static Shown ShowConfirmBigDialog(Caption title, std::string txt, bool mode, Action confirmCallBack,
                                      bool isSystemDialog = true, bool isBlurBg = true, bool noConfirm = false);
    /// With a template of the caller's, whose text stays.
    static void ShowDialog(std::string assetBundle, std::string assetBundleName, bool mode, Action confirmCallBack,
                           Action cancelCallBack = nullptr, bool isSystemDialog = true);

    /// Modal system dialogs.
    static void showConfirmDialog(std::string tips, Action callback = nullptr, bool isBlurBg = true);
    static void showYesAndNoDialog(std::string text, Action confirmCallBack, Action cancelCallBack = nullptr,
                                   bool isBlurBg = true);
    /// Shows nothing: reconnecting needs no answer from the player.
    static void showReconnectionDialog(const Caption& /*msg*/ = {}, const Caption& /*title*/ = {}) {}

    // The rest is for the main thread.

    /// Relabels the buttons of a dialog that has loaded.
    static void setDlgBtnText(const Ref<PopLayout>& askDialog, const Caption& comfirmText,
                              const Caption& cancelText = {});
    /// Looks in the system layer and then in the current stage's.
    static std::shared_ptr<PopLayout> findPopLayoutWithName(std::string_view name);
    /// Of the current stage's layer only.
    static std::shared_ptr<PopLayout> getTopPopLayout();
};

}  // namespace qz
