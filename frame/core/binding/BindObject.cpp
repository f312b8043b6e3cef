/*
 * Looks up a named child through the caller's finder and hands it, or one of its components, to a
 * callback. BindMember passes a callback that stores the result in the marked member.
 */
#include "frame/core/binding/BindObject.h"

#include "engine/ui/UIBehaviour.h"

namespace qz {

using engine::GameObject;

void BindObject::Bind(const Type& objectType, const Delegate<void(const Value&)>& bindAct,
                      const Finder& findObjectFunc) const {
    const Ref<GameObject> object = findObjectFunc(GameoObjectNameToBind);
    if (!object) throw Exception("找不到GameObject: " + GameoObjectNameToBind);
    // Happens before the component lookup, so the child keeps its new state even if that lookup
    // throws.
    if (ForceGameObjectIfVisible) object->SetActive(GameObjectVisible);

    if (objectType == TypeOf<GameObject>()) return bindAct(object);
    if (const auto component = object->GetComponent(objectType)) return bindAct(component);
    // UI behaviours are left out: a missing one throws instead of being added.
    if (objectType.IsA(TypeOf<engine::Script>()) && !objectType.IsA(TypeOf<engine::UIBehaviour>()))
        return bindAct(object->AddComponent(objectType));
    throw Exception("在" + GameoObjectNameToBind + "上面找不到组件类型" + objectType.FullName());
}

void BindObject::BindMember(engine::Script& component, const Member& member, const Finder& find) {
    Bind(*member.valueType, [&](const Value& bound) { member.Set(component, bound); }, find);
}

}  // namespace qz
