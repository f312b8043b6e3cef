/*
 * Runs a confirm or cancel pop-up. The values stored by init reach the widgets in Start, which
 * also hooks up the buttons and, for a positive pauseTime, starts a one-second tick. CountDown
 * lowers pauseTime until the confirm button comes back. Both buttons end in Choose, which closes
 * the pop-up before it reports.
 */
#include "widgets/misc/TipsDialog.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "frame/core/binding/ExtendsUtils.h"
#include "frame/core/log/Log.h"
#include "runtime/text/Format.h"

namespace qz {

using namespace engine;

void TipsDialog::Describe(TypeBuilder<TipsDialog>& type) {
    type.Field("title", &TipsDialog::title);
    type.Field("content", &TipsDialog::content);
    type.Field("btnConfirm", &TipsDialog::btnConfirm);
    type.Field("btnCancel", &TipsDialog::btnCancel);
    type.Field("titleConfrim", &TipsDialog::titleConfrim);
    type.Field("titleCancel", &TipsDialog::titleCancel);
    type.Method("onClickBtnConfirm", &TipsDialog::onClickBtnConfirm);
    type.Method("onClickBtnCancel", &TipsDialog::onClickBtnCancel);
    type.Method("closeDialog", &TipsDialog::closeDialog);
}

void TipsDialog::init(std::string titleText, std::string msg, std::string confirmText, std::string cancelText,
                      int pause, Delegate<void(bool)> onChosen) {
    titleTxt = std::move(titleText);
    message = std::move(msg);
    confirmTxt = std::move(confirmText);
    cancelTxt = std::move(cancelText);
    pauseTime = pause;
    callback = std::move(onChosen);
}

void TipsDialog::setText(const std::optional<std::string>& strTips) {
    if (!strTips || !content) return;
    std::string text;
    for (std::size_t i = 0; i < strTips->size(); ++i) {
        // The bound on i + 1 keeps a backslash at the very end as it is. The extra step of i skips
        // the "n", so the two characters become one line break.
        if ((*strTips)[i] == '\\' && i + 1 < strTips->size() && (*strTips)[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += (*strTips)[i];
        }
    }
    content->SetText(std::move(text));
}

void TipsDialog::setTitle(const std::string& titleText) {
    if (title) title->SetText(titleText);
}

QZScheduler::Handle TipsDialog::scheduleLoop(const Ref<GameObject>& obj, float interval,
                                             const Delegate<void(float)>& callback) {
    // The repeat count is finite but huge: at one call a second it lasts about 68 years.
    return QZScheduler::schedule(obj, interval, interval, std::numeric_limits<std::int32_t>::max(), callback);
}

void TipsDialog::Start() {
    QZViewBehaviour::Start();
    // The pop-up is found through a holder on this same object; without one popLayout stays as it
    // was, and closeDialog needs it.
    if (const Ref<PopLayoutHolder> holder = GetComponent<PopLayoutHolder>(); holder) popLayout = holder->GetPopLayout();
    if (btnConfirm) {
        ExtendsUtils::AddSoundUIClick(btnConfirm->GetComponent<Button>(), {this, &TipsDialog::onClickBtnConfirm}, true);
    }
    if (btnCancel) {
        ExtendsUtils::AddSoundUIClick(btnCancel->GetComponent<Button>(), {this, &TipsDialog::onClickBtnCancel}, true);
    }
    setText(message);
    setTitle(titleTxt);
    // An empty text hides the button and leaves its label untouched.
    const auto showButton = [](const Ref<GameObject>& button, const Ref<Text>& label, const std::string& text) {
        if (!text.empty() && label) label->SetText(text);
        if (button) button->SetActive(!text.empty());
    };
    showButton(btnCancel, titleCancel, cancelTxt);
    showButton(btnConfirm, titleConfrim, confirmTxt);
    if (pauseTime <= 0) return;
    // Has to follow showButton, which has just activated the button for a non-empty text.
    if (btnConfirm) btnConfirm->SetActive(false);
    RefreshConfirmLabel();
    scheduleObj = scheduleLoop(GetGameObject(), 1, {this, &TipsDialog::CountDown});
}

void TipsDialog::CountDown(float /*elapsed*/) {
    pauseTime -= 1;
    // With pauseTime 3 and the text "OK", the label reads OK(3s), OK(2s), OK(1s) and, on the third
    // tick, plain OK as the button appears.
    if (pauseTime <= 0) {
        // The exchange empties scheduleObj before the handle is passed on, so no stale handle is
        // left behind.
        unschedule(std::exchange(scheduleObj, nullptr));
        if (btnConfirm) btnConfirm->SetActive(true);
    }
    RefreshConfirmLabel();
}

void TipsDialog::RefreshConfirmLabel() {
    if (!titleConfrim) return;
    titleConfrim->SetText(pauseTime > 0 ? Format("{0}({1}s)", confirmTxt, pauseTime) : confirmTxt);
}

void TipsDialog::onClickBtnConfirm() {
    Choose(true);
}

void TipsDialog::onClickBtnCancel() {
    Choose(false);
}

void TipsDialog::Choose(bool confirmed) {
    // Copied first because closing may destroy this dialog; after closeDialog no member is
    // touched. The choice is reported even if there was no pop-up to close.
    const Delegate<void(bool)> chosen = callback;
    closeDialog();
    if (chosen) chosen(confirmed);
}

void TipsDialog::closeDialog() {
    if (!popLayout) {
        Log::Error("[TipsDialog] closeDialog: the dialog has no pop-up to close");
        return;
    }
    popLayout->Dispose();
}

}  // namespace qz
