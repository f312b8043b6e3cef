/*
 * Publishes a model's changes through one reused message and answers value requests through a
 * ModelBinder on itself. OnConstructed creates both and Dispose drops both, after which Send
 * returns at once and GetValue gives none.
 */
#include "frame/ui/binding/ObservableObject.h"

#include "frame/core/object/ObjectRegistor.h"
#include "runtime/ScopeExit.h"

namespace qz {

void ObservableObject::OnConstructed() {
    const auto& registry = ObjectRegistor::ModelObjsResistor();
    if (registry && GetType().FindMark<ObjectRegistAttribute>()) registry->AddInstance(this);
    _bindingMessage = New<ObservableMessage>();
    _bindingMessage->Sender = this;
    _binder = New<ModelBinder>(this);
}

void ObservableObject::Send(int id, std::string name, Value value) {
    const auto message = _bindingMessage;
    if (!message) return;
    // A listener may drop the last reference to the model; this keeps it alive until `restore` has
    // run.
    const auto self = Pin(this);
    // Suppose a listener of "Gold" sends "Level": the swap leaves "Gold" in the inner call's
    // parameters, and `restore` swaps it back for the remaining listeners.
    const auto swapContent = [&] {
        std::swap(message->ID, id);
        std::swap(message->Name, name);
        std::swap(message->Value, value);
    };
    const bool isNested = std::exchange(notifying_, true);
    swapContent();
    const ScopeExit restore([&] {
        notifying_ = isNested;
        if (isNested && _bindingMessage) swapContent();
    });
    _onBindingEvent(*message);
}

Value ObservableObject::GetValue(const std::string& memberName) {
    const auto binder = _binder;
    return binder ? binder->GetValue(memberName) : Value();
}

Value ObservableObject::GetValue(const std::string& memberName, const Value& paramater) {
    const auto binder = _binder;
    return binder ? binder->GetValue(memberName, paramater) : Value();
}

void ObservableObject::Dispose() {
    if (const auto binder = std::exchange(_binder, nullptr)) binder->Dispose();
    if (const auto message = std::exchange(_bindingMessage, nullptr)) message->Dispose();
}

}  // namespace qz
