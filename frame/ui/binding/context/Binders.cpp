/*
 * Prepares the entries of the command and event binders; each Init does its work once, and text
 * binders use the shared label code.
 */
#include "frame/ui/binding/context/Binders.h"

namespace qz {

void CammandBinder::Describe(TypeBuilder<CammandBinder>& type) {
    type.Field("CmdBinding", &CammandBinder::CmdBinding);
    type.Method("Execute", &CammandBinder::Execute);
}

void CammandBinder::Init() {
    if (std::exchange(IsInit, true)) return;
    // Without an action the base class passes no model value to this entry; the command runs
    // through Execute.
    CmdBinding.Action = nullptr;
    CmdBinding.Filters = BindingFilter::Commands;
}

void TextBinder::Describe(TypeBuilder<TextBinder>& type) {
    DescribeFields(type);
}

void VesselEventBinder::Describe(TypeBuilder<VesselEventBinder>& type) {
    engine::DescribeEvent(type, "eventAction", &VesselEventBinder::eventAction);
    type.Field("EventBinding", &VesselEventBinder::EventBinding);
}

void VesselEventBinder::Init() {
    if (std::exchange(IsInit, true)) return;
    _oldValue = nullptr;
    EventBinding.Action = {this, &VesselEventBinder::HandleEvent};
    EventBinding.Filters = BindingFilter::Properties;
}

void VesselEventBinder::HandleEvent(const Value& arg) {
    // When 5 arrives twice, the first is only recorded and the second raises the event.
    if (RecordChange(_oldValue, arg)) eventAction();
}

}  // namespace qz
