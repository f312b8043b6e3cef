#pragma once

#include "frame/ui/dialog/Dialog.h"

namespace qz {

/// The text dialog of the framework's own prompts, whose template the client may replace. For any thread.
class DefaultDialogUtils {
public:
    /// At first the template is the small common dialog.
    static void InitDefaultDialogUI(std::optional<std::string> assetBundle, std::optional<std::string> resName);

    /// Returns the dialog on every thread, and shows it on the main one; a system dialog waits until the system layer
    /// has a root. Without a template it logs an error and gives none.
    static std::shared_ptr<Dialog> ShowTxtDialog(std::string txt, bool mode, Action confirmCallBack,
                                                 Action cancelCallBack = nullptr, bool isSystemDialog = true,
                                                 bool isBlurBg = true, bool only_confirm = false);
    static Routine DelayShowDialog(std::shared_ptr<Dialog> dialog);
};

}  // namespace qz
