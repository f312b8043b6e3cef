/*
 * Runs a provider's commands by name: a binder keeps one fixed name, and a bridge gets the name
 * with each call. The command is looked up anew at every run, so a changed provider counts from
 * the next run on.
 */
#include "frame/ui/binding/registry/QZCammandBinder.h"

#include "engine/platform/Console.h"
#include "frame/core/object/ObjectRegistor.h"

namespace qz {

void QZCammandBinder::Describe(TypeBuilder<QZCammandBinder>& type) {
    type.Field("cmdMemberName", &QZCammandBinder::cmdMemberName);
    type.Method("Execute", &QZCammandBinder::Execute);
}

Ref<ICammandProvider> QZCammandBinder::CmdProvider() const {
    // A given provider that is gone must not hand its clicks to another instance of its class.
    const auto& registry = ObjectRegistor::CmdObjsResistor();
    // Without a registry the unset reference is returned, which Execute takes as no provider.
    return !_CmdProvider.IsNone() || !registry ? _CmdProvider : registry->GetInstance<ICammandProvider>(ModelType);
}

void QZCammandBinder::Execute() {
    const Ref<ICammandProvider> provider = CmdProvider();
    if (!provider) return;
    if (const auto command = CammandsExt::GetCammand(provider, cmdMemberName)) command();
}

void QZCommandBridge::Describe(TypeBuilder<QZCommandBridge>& type) {
    type.Method("Execute", &QZCommandBridge::Execute);
}

void QZCommandBridge::Execute(const std::string& str) {
    if (!_commandProvider) return;
    // A command that was not found tests false, and control falls through to the warning.
    if (const Cammand command = CammandsExt::GetCammand(_commandProvider, str)) return command();
    engine::Console::Warning(str + " : Command doesn't exist!");
}

}  // namespace qz
