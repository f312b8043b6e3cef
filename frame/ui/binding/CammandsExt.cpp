/*
 * Looks up a command by its mark in the provider type's cached members and binds it to the
 * provider as a delegate.
 */
#include "frame/ui/binding/CammandsExt.h"

#include "frame/core/object/ReflectionCache.h"

namespace qz {

Cammand CammandsExt::GetCammand(const Ref<ICammandProvider>& cmdProvider, std::string_view cmd) {
    Object& provider = *cmdProvider.Untyped();
    for (const Member* method : ReflectionCache::Get(provider.GetType()).CmdMembers) {
        if (method->FindMark<CmdAttribute>()->CmdName() != cmd) continue;
        // Checked before binding, because the delegate made below has neither arguments nor a
        // result.
        if (!method->parameterTypes.empty() || *method->valueType != TypeOf<void>()) {
            throw ArgumentException("The command method " + method->name + " must take and return nothing");
        }
        return method->Bind<void>(provider);
    }
    return nullptr;
}

}  // namespace qz
