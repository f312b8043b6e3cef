/*
 * Carries model values to a binder's entries. SetModel stores the model and pushes the present
 * value of each bound member, and OnBindingMessage then passes single changes to the entries that
 * follow the named member. Both paths get the entries from GetBindingInfos, which reads the
 * binder's own fields by reflection.
 */
#include "frame/ui/binding/context/BindingBase.h"

#include "engine/platform/Console.h"
#include "frame/core/object/ReflectionExt.h"
#include "runtime/text/Format.h"

namespace qz {

using engine::Console;

namespace {

std::vector<const Member*> EntryFieldsOf(const Type& type) {
    std::vector<const Member*> fields = ReflectionExt::GetRuntimeMembers(type);
    std::erase_if(fields, [](const Member* member) {
        return member->kind != Member::Kind::Field || *member->valueType != TypeOf<BindingInfo>();
    });
    return fields;
}

}  // namespace

void BindingBase::Describe(TypeBuilder<BindingBase>& type) {
    type.Field("DebugMode", &BindingBase::DebugMode);
    type.Field("BinderName", &BindingBase::BinderName);
}

void BindingBase::SetModel(const Ref<IObservableModel>& value) {
    // Setting the held model again does nothing; OnBindingRefresh is the way to reread its values.
    if (value == _model.get()) return;
    if (DebugMode) Console::Log(Format("{0}:{1}: SetModel : {2}", InstanceId(), Name(), ToText(value)));
    BeforeModelChanged();
    _model = value.Lock();
    OnModelChanged();
}

void BindingBase::OnBindingMessage(const ObservableMessage& m) {
    if (!_model || !Enabled()) return;
    for (const BindingInfo& entry : GetBindingInfos()) {
        // The action gets a copy, because a nested notification swaps the content of the shared
        // message while `m` is still in use.
        if (entry.Follows(m.Name)) entry.Action(Value(m.Value));
    }
}

void BindingBase::OnModelChanged() {
    // Without a model no entry is called, so a label keeps its last text when the model is taken
    // away.
    if (!_model || !Enabled()) return;
    for (const BindingInfo& entry : GetBindingInfos()) {
        if (entry.IsBound()) entry.Action(GetValue(entry.MemberName));
    }
}

std::vector<BindingInfo> BindingBase::GetBindingInfos() {
    // Only the list of fields is cached. Their contents are read on each call, so a changed
    // MemberName takes effect at once, and callers loop over copies.
    if (!_infoCache) _infoCache = EntryFieldsOf(GetType());
    std::vector<BindingInfo> entries;
    entries.reserve(_infoCache->size());
    for (const Member* field : *_infoCache) entries.push_back(field->Get(*this).As<BindingInfo>());
    return entries;
}

Value BindingBase::GetValue(const std::string& memberName, const Value& /*argument*/) {
    if (const auto model = _model) return model->GetValue(memberName);
    Console::Warning("Model is null ! " + Name() + " " + GetType().ToString());
    return {};
}

void BindingBase::DebugInfo() {
    Console::Log("Model   : " + (_model ? ToText(_model) : "null"));
    Console::Log("Bindings");
    for (const BindingInfo& entry : GetBindingInfos()) {
        Console::Log("Member : " + entry.MemberName + ", " + entry.BindingName);
    }
}

void BindingBase::OnDisable() {
    if (!IsApplicationQuit()) Trace("OnDisable");
}

void BindingBase::Trace(const std::string& text) const {
    if (DebugMode) Console::Log(Format("{0}:{1}: {2}", InstanceId(), Name(), text));
}

}  // namespace qz
