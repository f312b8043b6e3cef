/*
 * Makes, hands out and disposes one shared instance per type, keyed by the type's full name.
 * getInstance creates on demand, and the removals end in Dispose on the instance. A disposal may
 * call back into the manager, so the removals are ordered to cope with a map that changes
 * meanwhile.
 */
#include "frame/core/model/InstanceManager.h"

#include <algorithm>

#include "frame/core/model/QZModel.h"
#include "runtime/Immortal.h"
#include "runtime/text/Format.h"

namespace qz {

InstanceManager& InstanceManager::GetManager() {
    static Immortal<std::shared_ptr<InstanceManager>> _instance(New<InstanceManager>());
    return **_instance;
}

std::shared_ptr<Object> InstanceManager::getInstance(const Type& type) {
    if (const auto* registered = _InstanceMap.Find(type.FullName())) return Cast<Object>(*registered);
    if (!type.IsA(TypeOf<IObject>())) throw InvalidCastException(type.FullName() + " is not an IObject");
    const std::shared_ptr<Object> instance = type.Create();
    // Added only after creation, so an instance that asks for another while it is being created is
    // registered behind it.
    _InstanceMap.Add(type.FullName(), Cast<IObject>(instance));
    return instance;
}

void InstanceManager::Remove(const std::string& fullName) {
    const auto instance = GetInstanceMap().GetOr(fullName);
    if (!instance) return;
    // Still registered while it is disposed, so a request made meanwhile gets this instance and
    // not a new one.
    instance->Dispose();
    // The disposal may have put a successor in its place.
    if (GetInstanceMap().GetOr(fullName) == instance) GetInstanceMap().Remove(fullName);
}

void InstanceManager::RemoveInstancesOf(const Type& type) {
    auto instances = GetInstanceMap().Values();
    std::ranges::reverse(instances);
    for (const auto& instance : instances) {
        if (const auto object = Cast<Object>(instance); type.IsInstance(*object)) RemoveObjInstance(object);
    }
}

void InstanceManager::RemoveAllInstanceExceptRegistered(std::vector<std::string>& modelLst) {
    InstanceMap& instances = GetInstanceMap();
    InstanceMap kept;
    for (const std::string& name : modelLst) {
        if (const auto instance = instances.GetOr(name)) kept.Set(name, instance);
    }
    // Walked live, so that an instance which a disposal asks for is kept or disposed like the others.
    for (const auto& entry : instances) {
        // A copy, since a disposal may change the map and the entry with it.
        const auto [name, instance] = entry;
        if (Cast<QZModel>(instance) && !kept.Contains(name)) {
            instance->Dispose();
        } else {
            kept.Set(name, instance);
        }
    }
    // Disposed models can still be found until here. With models A and B, controller C and a list
    // of A, the map ends as A, C.
    instances = std::move(kept);
    modelLst.clear();
}

std::string InstanceManager::ToStructString() const {
    std::vector<std::string> lines;
    for (const auto& instance : _InstanceMap.Values()) {
        const auto model = Cast<Observable>(instance);
        lines.push_back(model ? model->ToStructString() : ToText(instance));
    }
    std::ranges::sort(lines);
    std::string text = Format("[{0} num:{1}]\n", ToString(), lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) text += Format("{0}) {1}\n", k, lines[k]);
    return text;
}

void InstanceManager::Dispose() {
    if (std::exchange(isDisposed_, true)) return;
    // The map is emptied first, so what a disposal asks for is made anew and stays registered.
    for (const auto& instance : std::exchange(_InstanceMap, {}).Values()) instance->Dispose();
}

void InstanceManager::Reset() {
    isDisposed_ = false;
    Dispose();
    isDisposed_ = false;
}

}  // namespace qz
