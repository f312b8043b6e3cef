#pragma once

#include <optional>

#include "engine/ui/text/Text.h"
#include "frame/ui/popup/PopLayout.h"
#include "frame/ui/view/QZViewBehaviour.h"

namespace qz {

/// The content of a pop-up with a title, a message and up to two buttons, which reports the choice as true (confirm)
/// or false (cancel). It can hold the confirm button back for some seconds while its label counts them down. Call
/// `init` before the view starts.
class TipsDialog : public QZViewBehaviour {
    QZ_TYPE(TipsDialog, QZViewBehaviour, "QZFrame.TipsDialog")

public:
    static void Describe(TypeBuilder<TipsDialog>& type);

    /// An empty button text hides that button; `pauseTime` seconds hold the confirm button back.
    void init(std::string title, std::string msg, std::string confirmTxt, std::string cancelTxt, int pauseTime,
              Delegate<void(bool)> callback);
    /// Shows the message with each backslash followed by "n" turned into a line break; none is ignored.
    void setText(const std::optional<std::string>& strTips);
    void setTitle(const std::string& titleTxt);

    /// Calls back after `interval` seconds and every `interval` seconds after that, in effect for ever.
    static QZScheduler::Handle scheduleLoop(const Ref<engine::GameObject>& obj, float interval,
                                            const Delegate<void(float)>& callback);
    static void unschedule(const QZScheduler::Handle& handle) { QZScheduler::unschedule(handle); }

    /// Each closes the dialog and then reports the choice.
    void onClickBtnConfirm();
    void onClickBtnCancel();
    /// Disposes the pop-up; without one it logs an error.
    void closeDialog();

    Ref<engine::Text> title;
    Ref<engine::Text> content;
    Ref<engine::GameObject> btnConfirm;
    Ref<engine::GameObject> btnCancel;
    Ref<engine::Text> titleConfrim;
    Ref<engine::Text> titleCancel;
    QZScheduler::Handle scheduleObj;
    Ref<PopLayout> popLayout;
    std::string message;
    std::string titleTxt;
    std::string confirmTxt;
    std::string cancelTxt;
    int pauseTime = 0;
    Delegate<void(bool)> callback;

protected:
    void Start() override;

private:
    void CountDown(float elapsed);
    void RefreshConfirmLabel();
    void Choose(bool confirmed);
};

}  // namespace qz
