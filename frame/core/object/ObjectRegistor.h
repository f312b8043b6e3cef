#pragma once

#include <unordered_map>

#include "runtime/Reflection.h"

namespace qz {

/// Class mark: instances enter the object registry by themselves.
class ObjectRegistAttribute : public Attribute {
    QZ_TYPE(ObjectRegistAttribute, Attribute, "QZFrame.ObjectRegistAttribute")
};

/// One registry: the latest instance of each class, held weakly under its name without the namespace.
/// Objects that are not of the admitted type are ignored.
class ObjectRegistorEntry {
public:
    explicit ObjectRegistorEntry(const qz::Type& type) : Type(&type) {}

    /// Replaces, with a warning, an entry of the same class name.
    void AddInstance(const Ref<Object>& object);
    /// Removes the entry under the object's class name, whichever instance it refers to.
    void RemoveInstance(const Ref<Object>& object);
    /// None when the instance is missing, gone or not a T.
    template <class T>
    Ref<T> GetInstance(const std::string& clsName) {
        return Cast<T>(Find(clsName));
    }

    /// The admitted class or interface.
    const qz::Type* Type;

private:
    bool Admits(const Ref<Object>& object) const { return object && Type->IsInstance(*object); }
    Ref<Object> Find(const std::string& clsName);

    std::unordered_map<std::string, Ref<Object>> ObjectDict;
};

/// The registries in which binders find a live object by its class name. Each may be replaced, or set to none.
/// Main thread only.
class ObjectRegistor {
public:
    /// Admits ICammandProvider.
    static std::shared_ptr<ObjectRegistorEntry>& CmdObjsResistor();
    /// Admits ObservableObject.
    static std::shared_ptr<ObjectRegistorEntry>& ModelObjsResistor();
};

}  // namespace qz
