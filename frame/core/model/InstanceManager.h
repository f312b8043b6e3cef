#pragma once

#include "frame/core/object/IObject.h"
#include "runtime/OrderedMap.h"

namespace qz {

class QZController;
class QZModel;

/// Keeps one instance of each type, above all models and controllers, under the type's full name. An instance is made
/// when it is first asked for and disposed when it is removed. Main thread only.
class InstanceManager : public Object, public virtual IObject {
    QZ_TYPE(InstanceManager, Object, "QZFrame.InstanceManager", IObject)

public:
    using InstanceMap = OrderedMap<std::string, std::shared_ptr<IObject>>;

    /// The process-wide manager, on which the other static operations work.
    static InstanceManager& GetManager();

    template <std::derived_from<IObject> T>
    static std::shared_ptr<T> GetInstance() {
        return GetManager().getInstance<T>();
    }
    template <std::derived_from<QZController> T>
    static std::shared_ptr<T> GetController() {
        return GetInstance<T>();
    }
    template <std::derived_from<QZModel> T>
    static std::shared_ptr<T> GetModel() {
        return GetInstance<T>();
    }

    /// Throws InvalidCastException when another type of the same full name is registered.
    template <std::derived_from<IObject> T>
    std::shared_ptr<T> getInstance() {
        return Value(getInstance(TypeOf<T>())).As<std::shared_ptr<T>>();
    }
    /// Throws when the type is no IObject or has no public parameterless constructor.
    std::shared_ptr<Object> getInstance(const Type& type);
    static InstanceMap& GetInstanceMap() { return GetManager()._InstanceMap; }

    /// Removes the registered instance of the object's type, which need not be the object itself.
    static void RemoveObjInstance(const Ref<Object>& obj) { Remove(obj->GetType().FullName()); }
    template <class T>
    static void RemoveTypeInstance() {
        Remove(TypeOf<T>().FullName());
    }
    /// Removes every instance of T or of a subclass, the last one first.
    template <class T>
    static void RemoveTypeInheritInstances() {
        RemoveInstancesOf(TypeOf<T>());
    }
    /// Removes every model whose full name is not in the list, and then empties the list. Other instances stay.
    static void RemoveAllInstanceExceptRegistered(std::vector<std::string>& modelLst);

    /// The instances in text order, for debugging.
    virtual std::string ToStructString() const;

    bool IsDisposed() const override { return isDisposed_; }
    /// The first call disposes and forgets every instance. Requests are still answered afterwards.
    void Dispose() override;
    /// Disposes and forgets every instance, disposed manager or not, and then clears IsDisposed.
    virtual void Reset();

private:
    static void Remove(const std::string& fullName);
    static void RemoveInstancesOf(const Type& type);

    InstanceMap _InstanceMap;
    bool isDisposed_ = false;
};

}  // namespace qz
