#pragma once

#include "frame/core/component/QZRegistBehaviour.h"

namespace qz {

class IObservableModel;

/// Member mark: takes the child of that name, or its component of the member's type. Unlike BindObject it is lenient:
/// a missing child leaves the member as it is, and a missing component makes it none.
class UIObjectAttribute : public Attribute {
    QZ_TYPE(UIObjectAttribute, Attribute, "QZFrame.UIObjectAttribute")

public:
    explicit UIObjectAttribute(std::string objectName) : ObjectName(std::move(objectName)) {}

    std::string ObjectName;
};

/// Base of panels, pop-up contents and list items: it fills the members marked UIObjectAttribute when it is created.
class QZUIBehaviour : public QZRegistBehaviour {
    QZ_TYPE(QZUIBehaviour, QZRegistBehaviour, "QZFrame.QZUIBehaviour")

public:
    using Members = std::span<const Member* const>;
    using Objects = std::span<const Ref<engine::GameObject>>;

    /// Only the first call has an effect.
    void InitObjectProperty();
    /// Fills the marked members of any object, from the GameObjectList of `prefab_GameObject` or else its children.
    static void InitObjectProperty(Object& obj, const Ref<engine::GameObject>& prefab_GameObject);
    static void AssignGameObjectProperty(Object& _object, Objects goList, Members excludeProps = {});
    static void AssignGameObjectProperty(Object& _object, const Ref<engine::GameObject>& prefab_GameObject,
                                         Members excludeProps = {});

    static Ref<engine::GameObject> FindGameObjectByName(std::string_view name, Objects GoLst);
    /// Depth first; the name may be an "a/b" path.
    static Ref<engine::Transform> FindTransform(const Ref<engine::Transform>& root, std::string_view name);
    static Ref<engine::GameObject> GetChild(const Ref<engine::Transform>& root, std::string_view name);
    Ref<engine::GameObject> GetChild(std::string_view name) const { return GetChild(GetTransform(), name); }
    template <class T>
    static Ref<T> GetChildComponent(const Ref<engine::Transform>& root, std::string_view name) {
        const Ref<engine::Transform> child = FindTransform(root, name);
        return child ? child->GetComponent<T>() : nullptr;
    }
    template <class T>
    Ref<T> GetChildComponent(std::string_view name) const {
        return GetChildComponent<T>(GetTransform(), name);
    }

    /// Gives the model to each QZModelBinder on or below the object, active or not, that names its class.
    void SetBindersModel(const Ref<IObservableModel>& model);
    /// Whether the name is that of the type or of one of its bases other than Object.
    static bool IsSameModel(std::string_view binderModelFullName, const Type& setModelType);

protected:
    void Awake() override;

private:
    bool propertyInited = false;
};

}  // namespace qz
