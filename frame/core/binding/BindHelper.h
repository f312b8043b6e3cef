#pragma once

#include <unordered_set>

#include "engine/scene/RoutineRunner.h"
#include "frame/core/binding/BindEvent.h"
#include "frame/core/binding/DataBindInfo.h"
#include "frame/core/binding/EventBindInfo.h"

namespace qz {

/// The binding engine of a controller or a view, its target: callbacks bound to members of models, and listeners of
/// the event centre, made by calls or declared by marks. Misuse throws; a duplicate is logged and skipped.
/// The target owns the helper and can bind as soon as its constructors have run. Main thread only.
class BindHelper {
public:
    using ActionInfo = qz::ActionInfo;
    using DataBindInfo = qz::DataBindInfo;
    using EventBindInfo = qz::EventBindInfo;
    using RoutineStarter = Delegate<engine::RoutineHandle(Routine)>;

    /// `coroutineStarter` is asked whenever a routine is bound; without it none can be.
    explicit BindHelper(Object& target, Delegate<RoutineStarter()> coroutineStarter = {});
    BindHelper(const BindHelper&) = delete;
    BindHelper& operator=(const BindHelper&) = delete;
    ~BindHelper();

    /// The instance members, public or not, that carry a CustomAttribute. Gathered once for each type.
    static const std::vector<MemberAttributeInfo>& GetMemberInfosWithAttribute(const Type& type);
    /// Binds the target's methods that carry BindModelAttribute or BindEvent, and runs none of them.
    void BindAllFromAttributes(bool ignoreEvents = false, bool ignoreModels = false);

    void ListenEvent(std::string eventName, EventNotifyCallback callback);
    void ListenEvent(std::string eventName, Action act);
    void ListenEvent(EventBindInfo info);
    /// `act` receives the first argument, or none. Every call makes a further binding.
    template <class T>
    void ListenEvent(std::string eventName, std::type_identity_t<Delegate<void(std::shared_ptr<T>)>> act) {
        if (!act) throw ArgumentNullException("监听事件的act参数不能为空！");
        ListenEvent(std::move(eventName), [act](const EventListArgs& args) {
            act(OnlyArgument(args, TypeOf<T>()).template As<std::shared_ptr<T>>());
        });
    }
    /// Listens under the full name of T.
    template <class T>
    void ListenEvent(std::type_identity_t<Delegate<void(std::shared_ptr<T>)>> act) {
        ListenEvent<T>(TypeOf<T>().FullName(), std::move(act));
    }

    /// `act` is a callback or a routine. With `autoNotify` it also runs now.
    void BindModel(const Ref<Observable>& model, std::string propertyName, ActionInfo act, bool autoNotify = true);
    /// The position of the binding, or of the equal one that was there; -1 when `info` is already active.
    int BindModel(DataBindInfo info, bool autoNotify = true);

    /// A binding made by a call is removed. A marked one stays, inactive, until its path is resolved again.
    void UnbindModel(int index);
    void UnbindModel(const Ref<Observable>& model, const std::string& propertyName, const ActionInfo& act);
    void UnbindModel(const Ref<Observable>& model, const std::string& propertyName);
    void UnbindModel(const Ref<Observable>& model);
    /// The marked bindings whose path begins with the names.
    void UnbindModel(const Type& modelType, const MemberPath& propertyOrFieldNames);
    void UnbindModel(const MemberPath& propertyOrFieldNames);

    /// Moves the active bindings of one model to another.
    void RebindModel(const Ref<Observable>& oldModel, const Ref<Observable>& newModel,
                     bool skipBindFromAttribute = false, bool autoNotify = true);

    /// These resolve again the marked paths that begin with the names, after a model on them was replaced.
    void RebindModel(const Type& modelType, const char* propertyOrFieldName1, bool autoNotify = true) {
        RebindPaths(&modelType, autoNotify, {propertyOrFieldName1});
    }
    void RebindModel(const Type& modelType, const char* propertyOrFieldName1, const char* propertyOrFieldName2,
                     bool autoNotify = true) {
        RebindPaths(&modelType, autoNotify, {propertyOrFieldName1, propertyOrFieldName2});
    }
    void RebindModel(const Type& modelType, const char* propertyOrFieldName1, const char* propertyOrFieldName2,
                     const char* propertyOrFieldName3, bool autoNotify = true) {
        RebindPaths(&modelType, autoNotify, {propertyOrFieldName1, propertyOrFieldName2, propertyOrFieldName3});
    }
    void RebindModel(const Type& modelType, const char* propertyOrFieldName1, const char* propertyOrFieldName2,
                     const char* propertyOrFieldName3, const char* propertyOrFieldName4, bool autoNotify = true) {
        RebindPaths(&modelType, autoNotify,
                    {propertyOrFieldName1, propertyOrFieldName2, propertyOrFieldName3, propertyOrFieldName4});
    }
    void RebindModel(const char* propertyOrFieldName1, bool autoNotify = true) {
        RebindPaths(nullptr, autoNotify, {propertyOrFieldName1});
    }
    void RebindModel(const char* propertyOrFieldName1, const char* propertyOrFieldName2, bool autoNotify = true) {
        RebindPaths(nullptr, autoNotify, {propertyOrFieldName1, propertyOrFieldName2});
    }
    void RebindModel(const char* propertyOrFieldName1, const char* propertyOrFieldName2,
                     const char* propertyOrFieldName3, bool autoNotify = true) {
        RebindPaths(nullptr, autoNotify, {propertyOrFieldName1, propertyOrFieldName2, propertyOrFieldName3});
    }
    void RebindModel(const char* propertyOrFieldName1, const char* propertyOrFieldName2,
                     const char* propertyOrFieldName3, const char* propertyOrFieldName4, bool autoNotify = true) {
        RebindPaths(nullptr, autoNotify,
                    {propertyOrFieldName1, propertyOrFieldName2, propertyOrFieldName3, propertyOrFieldName4});
    }
    /// Resolves every marked path again and runs nothing.
    void RebindAllModelsFromAttribute();

    /// These run the callbacks of the matching active bindings, each callback once. No name matches every member.
    void NotifyModelPropertyChanged(const Ref<Observable>& model, const std::string& propertyName = {});
    void NotifyModelPropertyChanged(const Type& modelType, const MemberPath& propertyOrFieldNames);
    void NotifyModelPropertyChanged(const MemberPath& propertyOrFieldNames);
    void NotifyAllModelPropertyChanged();
    void NotifyAllModelPropertyChangedFromAttribute();

    void RemoveAllDataBinings();
    /// Also drops the listeners that the target registered with the event centre itself.
    void RemoveAllEventBindings();
    void Dispose();

private:
    using Binding = std::shared_ptr<DataBindInfo>;

    static Value OnlyArgument(const EventListArgs& args, const Type& eventType);

    void BindModelMarks(const MemberAttributeInfo& method);
    void BindEventMark(const MemberAttributeInfo& method);
    Action StartOf(RoutineFactory coroutineFunction) const;
    int IndexOf(const DataBindInfo& info) const;

    void Unbind(const Binding& binding);
    void ForEachFromLast(auto matches, auto visit);
    void UnbindWhere(auto matches);
    void RebindPaths(const Type* modelType, bool autoNotify, const MemberPath& propertyOrFieldNames);
    void RunWhere(auto matches);

    Object& bindTarget_;
    Delegate<RoutineStarter()> coroutineStarter;
    std::vector<Binding> allDataBindings;
    std::unordered_set<EventBindInfo> allEventBindings;
};

/// A hook for tools that generate binding code. The framework itself needs none.
class AttributeBindingTool {
public:
    static void AutoGenCodeForAttributeBinding() {}
};

}  // namespace qz
