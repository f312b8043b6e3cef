#include "frame/core/object/ObjectRegistor.h"

#include "engine/platform/Console.h"
#include "frame/core/object/CmdAttribute.h"
#include "frame/ui/binding/ObservableObject.h"
#include "runtime/Immortal.h"
#include "runtime/text/Format.h"

namespace qz {
namespace {

template <class Admitted>
std::shared_ptr<ObjectRegistorEntry>& RegistryOf() {
    static Immortal<std::shared_ptr<ObjectRegistorEntry>> registry(
        std::make_shared<ObjectRegistorEntry>(TypeOf<Admitted>()));
    return *registry;
}

}  // namespace

void ObjectRegistorEntry::AddInstance(const Ref<Object>& object) {
    if (!Admits(object)) return;
    const std::string& name = object->GetType().Name();
    const bool isNew = ObjectDict.insert_or_assign(name, object).second;
    if (!isNew) engine::Console::Warning(Format("has exist same key in dictionay {0}", name));
}

void ObjectRegistorEntry::RemoveInstance(const Ref<Object>& object) {
    if (Admits(object)) ObjectDict.erase(object->GetType().Name());
}

Ref<Object> ObjectRegistorEntry::Find(const std::string& clsName) {
    const auto entry = ObjectDict.find(clsName);
    if (entry == ObjectDict.end()) return nullptr;
    if (entry->second) return entry->second;
    ObjectDict.erase(entry);
    return nullptr;
}

std::shared_ptr<ObjectRegistorEntry>& ObjectRegistor::CmdObjsResistor() {
    return RegistryOf<ICammandProvider>();
}

std::shared_ptr<ObjectRegistorEntry>& ObjectRegistor::ModelObjsResistor() {
    return RegistryOf<ObservableObject>();
}

}  // namespace qz
