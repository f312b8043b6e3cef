/*
 * Builds button listeners in layers: the throttled form wraps the action and passes it to the
 * button form, which passes it on to the plain click form. A click therefore plays the sound, runs
 * the action and only then disables the button.
 */
#include "frame/core/binding/ExtendsUtils.h"

#include "frame/action/scheduler/QZScheduler.h"
#include "frame/core/component/QZBehaviour.h"
#include "widgets/input/buttons/UIButtonScale.h"

namespace qz {

void ExtendsUtils::AddSoundClick(Event<>& click, Action action) {
    click += [action = std::move(action)] {
        if (onClickSoundCallback) onClickSoundCallback();
        if (action) action();
    };
}

Ref<UIButtonScale> ExtendsUtils::AddSoundUIClick(const Ref<engine::Button>& btn, Action action, bool isScale) {
    AddSoundClick(btn->onClick, std::move(action));
    return isScale ? btn->GetGameObject()->GetOrAddComponent<UIButtonScale>() : btn->GetComponent<UIButtonScale>();
}

void ExtendsUtils::AddAntiFrequentClick(const Ref<engine::Button>& btn, Action action,
                                        const Ref<QZBehaviour>& behaviour, bool isScale, float intervalSeconds) {
    const Action handler = [=] {
        if (action) action();
        // The action may have closed the view.
        if (!btn || !behaviour) return;
        // With the default interval of 2, a click turns the button off and the timer turns it on
        // again two seconds later.
        btn->SetEnabled(false);
        const Action enable{btn, [btn] { btn->SetEnabled(true); }};
        const QZScheduler::Handle timer = QZScheduler::delay(behaviour->GetGameObject(), intervalSeconds, enable);
        // Cancels the timer when the behaviour runs its release list.
        behaviour->addActionToReleaseList([timer] { QZScheduler::unschedule(timer); });
    };
    AddSoundUIClick(btn, handler, isScale);
}

}  // namespace qz
