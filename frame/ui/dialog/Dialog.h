#pragma once

#include "frame/ui/popup/PopLayout.h"

namespace qz {

/// A text with confirm, cancel and close buttons. Its template's GameObjectList names "content", "confirm" and
/// "cancel", and may name "head" and "close"; the buttons run the commands of the same names.
class Dialog : public PopLayout {
    QZ_TYPE(Dialog, PopLayout, "QZFrame.Dialog")

public:
    static void Describe(TypeBuilder<Dialog>& type);

    Dialog(std::string assetBundle, std::string resName, std::string name, bool mode, bool only_confirm = false)
        : PopLayout(std::move(assetBundle), std::move(resName), std::move(name), mode), only_confirm(only_confirm) {}

    Action confirmListener;
    Action cancelListener;
    Action closeListerner;
    /// Which buttons show. Read when the content has loaded.
    bool only_confirm;
    bool hasCloseButton = false;
    bool no_confirm = false;
    /// Whether a button disposes the dialog, before its listener runs.
    bool clickCloseSelf = true;

    void confirm() { Answer(confirmListener); }
    void cancel() { Answer(cancelListener); }
    void close() { Answer(closeListerner); }

    /// Before the content has loaded, both are kept until its loaded callbacks have run. Without a title the
    /// template's stays. From another thread the call is posted to the main one.
    void setText(std::string text, std::optional<std::string> title = {});
    void setTextOnGameObject(const std::string& text, const std::optional<std::string>& title = {});

    void NotifyLoaded() override;

private:
    void Answer(const Action& listener);

    std::optional<std::string> text_WaitToSet;
    std::optional<std::string> text_title;
};

}  // namespace qz
