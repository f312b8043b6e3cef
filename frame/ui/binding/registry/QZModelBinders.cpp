/*
 * Sets up the entries of a label binder and of one that turns a changed value into an animation
 * message.
 */
#include "frame/ui/binding/registry/QZModelBinders.h"

#include "engine/scene/GameObject.h"

namespace qz {

void QZTextBinder::Describe(TypeBuilder<QZTextBinder>& type) {
    DescribeFields(type);
}

void QZTextBinder::RegisterBindingInfos() {
    // A model may come before the object has ever been active.
    Init();
    // The list is shared by all binders, so another binder's entries must go before these are
    // gathered and copied.
    bindingLst.clear();
    bindingLst.insert(bindingLst.end(), {&LabelBinding, &ColorBinding, &FontBinding});
    _infoCache = bindingLst;
}

void QZVesselEventBinder::RegisterBindingInfos() {
    bindingLst.clear();
    bindingLst.push_back(&EventBinding);
    _infoCache = bindingLst;
}

void QZVesselEventBinder::Describe(TypeBuilder<QZVesselEventBinder>& type) {
    type.Field("EventBinding", &QZVesselEventBinder::EventBinding);
}

void QZVesselEventBinder::Init() {
    // Awake and OnEnable both call this, and the flag lets one pass through. OnDisable clears it,
    // so the next enabling forgets the recorded value.
    if (std::exchange(IsInit, true)) return;
    _oldValue = nullptr;
    EventBinding.Action = {this, &QZVesselEventBinder::HandleEvent};
    EventBinding.Filters = BindingFilter::Properties;
}

void QZVesselEventBinder::HandleEvent(const Value& arg) {
    if (RecordChange(_oldValue, arg)) GetGameObject()->SendMessage("PlayAnim");
}

}  // namespace qz
