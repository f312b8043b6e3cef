/*
 * Connects a dialog's text and buttons to its loaded content, and turns the button commands into
 * listener calls. Text set too early waits in two fields until NotifyLoaded writes it, after the
 * base class has done its part.
 */
#include "frame/ui/dialog/Dialog.h"

#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMesh.h"
#include "frame/core/app/QZApplication.h"
#include "frame/core/scene/GameObjectList.h"

namespace qz {

using namespace engine;

void Dialog::Describe(TypeBuilder<Dialog>& type) {
    type.Method("confirm", &Dialog::confirm, CmdAttribute("confirm"));
    type.Method("cancel", &Dialog::cancel, CmdAttribute("cancel"));
    type.Method("close", &Dialog::close, CmdAttribute("close"));
}

void Dialog::Answer(const Action& listener) {
    // Dispose may drop the last other reference, and the listener is a member of this dialog, so
    // it must stay alive until the listener returns.
    const auto self = Shared(this);
    if (clickCloseSelf) Dispose();
    if (listener) listener();
}

void Dialog::setText(std::string text, std::optional<std::string> title) {
    if (!QZApplication::IsMainThread()) {
        SystemManager::MainThreadTask.AddTaskInMainThread(
            [self = Shared(this), text, title] { self->setText(text, title); });
    } else if (IsInited) {
        setTextOnGameObject(text, title);
    } else {
        text_WaitToSet = std::move(text);
        text_title = std::move(title);
    }
}

void Dialog::setTextOnGameObject(const std::string& text, const std::optional<std::string>& title) {
    const Ref<GameObjectList> parts = GetScript<GameObjectList>();
    if (!parts) return;
    if (const auto label = parts->Find<Text>("content")) {
        label->SetText(text);
    } else if (const auto mesh = parts->Find<TextMesh>("content")) {
        mesh->text = text;
    }
    if (const auto head = parts->Find<Text>("head"); head && title) head->SetText(*title);
}

void Dialog::NotifyLoaded() {
    const auto self = Shared(this);
    PopLayout::NotifyLoaded();
    // An empty string still counts as waiting text, because the optional is tested for presence
    // and not for content.
    if (const auto text = std::exchange(text_WaitToSet, {})) setTextOnGameObject(*text, std::exchange(text_title, {}));

    const Ref<GameObjectList> parts = GetScript<GameObjectList>();
    if (!parts) return;
    // The flags are independent: only_confirm with no_confirm hides both confirm and cancel. A
    // button that the template lacks is skipped.
    for (const auto& [name, shown] :
         {std::pair("confirm", !no_confirm), {"cancel", !only_confirm}, {"close", hasCloseButton}}) {
        if (const Ref<GameObject> button = parts->Find(name)) button->SetActive(shown);
    }
}

}  // namespace qz
