#include "frame/core/binding/BindControlEvent.h"

#include "engine/scene/Time.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "frame/core/binding/ExtendsUtils.h"

namespace qz {
namespace {

using engine::Script;
using engine::Time;

/// The event of the named child's control, without its earlier listeners.
template <class Control>
auto& ClearedEvent(const std::string& name, const BindBase::Finder& find, auto event, std::string_view missing) {
    const Ref<engine::GameObject> object = find(name);
    if (!object) throw Exception("找不到GameObject:" + name);
    const Ref<Control> control = object->GetComponent<Control>();
    if (!control) throw Exception(std::string(missing) + name);
    auto& listeners = (*control).*event;
    listeners.Clear();
    return listeners;
}

template <class... Args>
Delegate<void(Args...)> HandlerOf(Script& component, const Member& method) {
    if (*method.valueType != TypeOf<Routine>()) return method.Bind<void, Args...>(component);
    return {&component, [&component, make = method.Bind<Routine, Args...>(component)](Args... args) {
                component.StartCoroutine(make(args...));
            }};
}

}  // namespace

void BindButtonEvent::EnableClickInterval(float interval) {
    if (interval <= 0) return;
    clickInterval = interval;
    lastClickTime = Time::Real();
}

bool BindButtonEvent::CanClick() {
    if (clickInterval < 0) return true;
    if (Time::Real() - lastClickTime <= clickInterval) return false;
    lastClickTime = Time::Real();
    return true;
}

void BindButtonEvent::BindButton(Action bindAct, const Finder& findObjectFunc) {
    auto& click =
        ClearedEvent<engine::Button>(buttonName, findObjectFunc, &engine::Button::onClick, "找不到Button组件:");
    if (soundPlayerEnable) click += ExtendsUtils::onClickSoundCallback;
    if (clickInterval < 0) return click.Add(std::move(bindAct));
    // A mark that was not made by New may be gone before the click, so the button gets a copy of it.
    click += [mark = Pin(this) ? Pin(this) : New<BindButtonEvent>(*this), bindAct] {
        if (mark->CanClick()) bindAct();
    };
}

void BindButtonEvent::BindMember(Script& component, const Member& member, const Finder& find) {
    BindButton(HandlerOf<>(component, member), find);
}

void BindToggleEvent::BindToggle(Delegate<void(bool)> bindAct, const Finder& findObjectFunc) const {
    ClearedEvent<engine::Toggle>(buttonName, findObjectFunc, &engine::Toggle::onValueChanged, "找不到Toggle组件:") +=
        std::move(bindAct);
}

void BindToggleEvent::BindMember(Script& component, const Member& member, const Finder& find) {
    BindToggle(HandlerOf<bool>(component, member), find);
}

void BindSliderEvent::BindSlider(Delegate<void(float)> bindAct, const Finder& findObjectFunc) const {
    ClearedEvent<engine::Slider>(buttonName, findObjectFunc, &engine::Slider::onValueChanged, "找不到Slider组件:") +=
        std::move(bindAct);
}

void BindSliderEvent::BindMember(Script& component, const Member& member, const Finder& find) {
    BindSlider(HandlerOf<float>(component, member), find);
}

}  // namespace qz
