/*
 * Fills marked members from a prefab's objects by name, and hands a model to the binders below a
 * component. Awake first lets the base bind and register, then runs the injection. Binders are
 * matched by comparing the model name they hold with the model's type and its bases.
 */
#include "frame/core/component/QZUIBehaviour.h"

#include <algorithm>

#include "frame/core/scene/GameObjectExtension.h"
#include "frame/core/scene/GameObjectList.h"
#include "frame/ui/binding/registry/QZModelBinder.h"

namespace qz {

using engine::GameObject;
using engine::Transform;

namespace {

void Inject(Object& target, QZUIBehaviour::Members excluded, auto&& find) {
    for (const Member* member : target.GetType().Members()) {
        const auto* mark = member->FindMark<UIObjectAttribute>();
        if (!mark || std::ranges::find(excluded, member) != excluded.end()) continue;
        const Ref<GameObject> child = find(mark->ObjectName);
        if (!child) continue;
        const Type& wanted = *member->valueType;
        member->Set(target, wanted == TypeOf<GameObject>() ? Value(child) : Value(child->GetComponent(wanted)));
    }
}

}  // namespace

void QZUIBehaviour::Awake() {
    QZRegistBehaviour::Awake();
    InitObjectProperty();
}

void QZUIBehaviour::InitObjectProperty() {
    // The flag is set before the work starts, so code that needs the members before Awake may call
    // this early, and Awake then skips it.
    if (!std::exchange(propertyInited, true)) InitObjectProperty(*this, GetGameObject());
}

void QZUIBehaviour::InitObjectProperty(Object& obj, const Ref<GameObject>& prefab_GameObject) {
    const Type& base = TypeOf<QZUIBehaviour>();
    // Members that belong to QZUIBehaviour itself are left out when `obj` is one; for other
    // objects nothing is excluded.
    const Members basedPropertyArr = base.IsInstance(obj) ? Members(base.Members()) : Members();
    // The list replaces the child search: a name missing from it leaves the member as it was, even
    // if such a child exists.
    if (const Ref<GameObjectList> list = prefab_GameObject->GetComponent<GameObjectList>()) {
        AssignGameObjectProperty(obj, list->GameObjectLst, basedPropertyArr);
    } else {
        AssignGameObjectProperty(obj, prefab_GameObject, basedPropertyArr);
    }
}

void QZUIBehaviour::AssignGameObjectProperty(Object& _object, Objects goList, Members excludeProps) {
    Inject(_object, excludeProps, [&](const std::string& name) { return FindGameObjectByName(name, goList); });
}

void QZUIBehaviour::AssignGameObjectProperty(Object& _object, const Ref<GameObject>& prefab_GameObject,
                                             Members excludeProps) {
    Inject(_object, excludeProps,
           [&](const std::string& name) { return GetChild(prefab_GameObject->GetTransform(), name); });
}

Ref<GameObject> QZUIBehaviour::FindGameObjectByName(std::string_view name, Objects GoLst) {
    return GameObjectList::FindIn(GoLst, name);
}

Ref<Transform> QZUIBehaviour::FindTransform(const Ref<Transform>& root, std::string_view name) {
    return GameObjectExtension::FindTransform(root, name);
}

Ref<GameObject> QZUIBehaviour::GetChild(const Ref<Transform>& root, std::string_view name) {
    return GameObjectExtension::FindChildByName(root->GetGameObject(), name);
}

void QZUIBehaviour::SetBindersModel(const Ref<IObservableModel>& model) {
    const Type& modelType = model.Untyped()->GetType();
    for (const Ref<QZModelBinder>& binder : GetComponentsInChildren<QZModelBinder>(true)) {
        if (binder && IsSameModel(binder->ModelFullName, modelType)) binder->SetModel(model);
    }
}

bool QZUIBehaviour::IsSameModel(std::string_view binderModelFullName, const Type& setModelType) {
    // The loop ends at the type without a base, which is not compared. For a chain of Shop, Panel
    // and Object it tests Shop, then Panel, and returns false if neither matches.
    for (const Type* type = &setModelType; type->Base(); type = type->Base()) {
        if (type->FullName() == binderModelFullName) return true;
    }
    return false;
}

}  // namespace qz
