#include "frame/core/binding/BindHelper.h"

#include <algorithm>
#include <unordered_map>

#include "frame/core/event/EventCenter.h"
#include "frame/core/log/Log.h"
#include "runtime/Immortal.h"

namespace qz {
namespace {

auto OnPath(const Type* modelType, const MemberPath& names) {
    return [modelType, names](const DataBindInfo& binding) {
        return binding.AttributeBindInfo && binding.AttributeBindInfo->BelongTo(modelType, names);
    };
}

void Activate(DataBindInfo& binding, bool autoNotify) {
    binding.SetEnable(true);
    if (autoNotify && binding.Enable()) binding.act.act();
}

}  // namespace

BindHelper::BindHelper(Object& target, Delegate<RoutineStarter()> coroutineStarter)
    : bindTarget_(target), coroutineStarter(std::move(coroutineStarter)) {}

BindHelper::~BindHelper() {
    RemoveAllDataBinings();
}

const std::vector<MemberAttributeInfo>& BindHelper::GetMemberInfosWithAttribute(const Type& type) {
    static Immortal<std::unordered_map<const Type*, std::vector<MemberAttributeInfo>>> memberInfosCache;
    if (const auto cached = memberInfosCache->find(&type); cached != memberInfosCache->end()) return cached->second;
    std::vector<MemberAttributeInfo> marked;
    for (const Member* member : type.Members()) {
        if (!member->isStatic && member->FindMark<CustomAttribute>()) marked.push_back({member, member->marks});
    }
    return (*memberInfosCache)[&type] = std::move(marked);
}

void BindHelper::BindAllFromAttributes(bool ignoreEvents, bool ignoreModels) {
    for (const MemberAttributeInfo& member : GetMemberInfosWithAttribute(bindTarget_.GetType())) {
        if (member.memberInfo->kind != Member::Kind::Method) continue;
        if (!ignoreModels) BindModelMarks(member);
        if (!ignoreEvents) BindEventMark(member);
    }
}

void BindHelper::BindModelMarks(const MemberAttributeInfo& method) {
    const auto marks = method.GetAttributes(TypeOf<BindModelAttribute>());
    if (!marks) return;
    const Member& member = *method.memberInfo;
    if (!member.parameterTypes.empty()) throw Exception("BindModel特性标记的方法不能有参数！");

    DataBindInfo info;
    info.obj = &bindTarget_;
    if (member.valueType != &TypeOf<Routine>()) {
        info.act = member.Bind<void>(bindTarget_);
    } else if (coroutineStarter) {
        info.act = member.Bind<Routine>(bindTarget_);
        info.act.act = StartOf(info.act.coroutineFunction);
    } else {
        return Log::Error("绑定的协程方法 {0} 所在的类 {1} 没有提供协程启动器！", member.name,
                          bindTarget_.GetType().Name());
    }

    for (const auto& mark : *marks) {
        info.AttributeBindInfo = Cast<BindModelAttribute>(mark);
        if (IndexOf(info) >= 0) {
            Log::Error("跳过完全相同的BindModel特性重复绑定：\n{0}", info.ToString());
        } else {
            BindModel(info, false);
        }
    }
}

void BindHelper::BindEventMark(const MemberAttributeInfo& method) {
    const BindEvent* mark = method.GetAttribute<BindEvent>();
    if (!mark) return;
    const Member& member = *method.memberInfo;
    const auto takesOnly = [&](const Type* type) { return member.parameterTypes == std::vector{type}; };

    EventBindInfo info;
    info.eventName = mark->EventName;
    info.Target = &bindTarget_;
    if (member.parameterTypes.empty()) {
        info.act = member.Bind<void>(bindTarget_);
    } else if (takesOnly(&TypeOf<EventListArgs>())) {
        info.notifyCallback = member.Bind<void, const EventListArgs&>(bindTarget_);
    } else if (takesOnly(mark->EventType)) {
        info.actWithEventType = member.Bind<void, const Value&>(bindTarget_);
    } else {
        throw Exception(Format("{0} {1}  绑定事件出错，方法参数不匹配。支持空参数、EventNotifyCallback、事件Type",
                               bindTarget_.GetType().FullName(), mark->EventName));
    }
    ListenEvent(std::move(info));
}

void BindHelper::ListenEvent(std::string eventName, EventNotifyCallback callback) {
    EventBindInfo info;
    info.eventName = std::move(eventName);
    info.notifyCallback = std::move(callback);
    info.Target = &bindTarget_;
    ListenEvent(std::move(info));
}

void BindHelper::ListenEvent(std::string eventName, Action act) {
    EventBindInfo info;
    info.eventName = std::move(eventName);
    info.act = std::move(act);
    info.Target = &bindTarget_;
    ListenEvent(std::move(info));
}

void BindHelper::ListenEvent(EventBindInfo info) {
    if (info.eventName.empty()) throw ArgumentException("要监听的事件名不能为空！");
    if (!info.HasCallback()) throw ArgumentNullException("要监听事件响应的Action不能为空！");
    if (!info.Target) throw ArgumentNullException("要监听事件的Target不能为空！");
    if (info.act && info.notifyCallback) Log::Warn("act和notifyCallback都不为空，将只响应act！");
    if (allEventBindings.contains(info)) return Log::Warn("重复绑定事件监听！已跳过！ 信息：{0}", info.ToString());
    info.SetEnable(true);
    allEventBindings.insert(std::move(info));
}

Value BindHelper::OnlyArgument(const EventListArgs& args, const Type& eventType) {
    if (args.Length() > 1) {
        Log::Warn("监听的类型事件 {0} 接收到了{1}个参数，但只能处理第一个参数！", eventType.FullName(), args.Length());
    }
    return args[0];
}

Action BindHelper::StartOf(RoutineFactory coroutineFunction) const {
    return [start = coroutineStarter(), coroutineFunction] {
        if (Routine routine = coroutineFunction()) start(std::move(routine));
    };
}

int BindHelper::IndexOf(const DataBindInfo& info) const {
    const auto found = std::ranges::find_if(allDataBindings, [&](const Binding& binding) { return *binding == info; });
    return found == allDataBindings.end() ? -1 : static_cast<int>(found - allDataBindings.begin());
}

void BindHelper::BindModel(const Ref<Observable>& model, std::string propertyName, ActionInfo act, bool autoNotify) {
    if (act.coroutineFunction) act.act = StartOf(act.coroutineFunction);
    DataBindInfo info;
    info.model = model;
    info.propertyName = std::move(propertyName);
    info.act = std::move(act);
    BindModel(std::move(info), autoNotify);
}

int BindHelper::BindModel(DataBindInfo info, bool autoNotify) {
    int index = IndexOf(info);
    if (index >= 0 && allDataBindings[index]->Enable()) {
        Log::Warn("重复绑定方法！已跳过！ 信息：{0}", allDataBindings[index]->ToString());
        return index;
    }
    if (index < 0 && info.Enable()) {
        Log::Warn("传入的DataBindInfo已经激活，跳过绑定！ 信息：{0}", info.ToString());
        return -1;
    }
    const Binding binding = index >= 0 ? allDataBindings[index] : std::make_shared<DataBindInfo>(std::move(info));
    binding->SetEnable(true);
    if (index < 0) {
        index = static_cast<int>(allDataBindings.size());
        allDataBindings.push_back(binding);
    }
    if (autoNotify && binding->Enable()) binding->act.act();
    return index;
}

void BindHelper::Unbind(const Binding& binding) {
    binding->SetEnable(false);
    if (binding->AttributeBindInfo) {
        binding->model = nullptr;
        binding->propertyName.clear();
    } else {
        std::erase(allDataBindings, binding);
    }
}

/// `visit` may run callbacks that bind and unbind: those added meanwhile are not visited, nor those removed.
void BindHelper::ForEachFromLast(auto matches, auto visit) {
    const auto target = Pin(&bindTarget_);
    const std::vector<Binding> bindings(allDataBindings.rbegin(), allDataBindings.rend());
    for (const Binding& binding : bindings) {
        if (matches(*binding) && std::ranges::find(allDataBindings, binding) != allDataBindings.end()) visit(binding);
    }
}

void BindHelper::UnbindWhere(auto matches) {
    ForEachFromLast(matches, [this](const Binding& binding) { Unbind(binding); });
}

void BindHelper::UnbindModel(int index) {
    if (index == -1) return;
    if (index < 0 || index >= std::ssize(allDataBindings)) {
        throw ArgumentOutOfRangeException(Format("There is no data binding at position {0}", index));
    }
    Unbind(Binding(allDataBindings[index]));
}

void BindHelper::UnbindModel(const Ref<Observable>& model, const std::string& propertyName, const ActionInfo& act) {
    UnbindWhere([&](const DataBindInfo& binding) {
        return binding.model == model && binding.propertyName == propertyName && binding.act == act;
    });
}

void BindHelper::UnbindModel(const Ref<Observable>& model, const std::string& propertyName) {
    UnbindWhere(
        [&](const DataBindInfo& binding) { return binding.model == model && binding.propertyName == propertyName; });
}

void BindHelper::UnbindModel(const Ref<Observable>& model) {
    UnbindWhere([&](const DataBindInfo& binding) { return binding.model == model; });
}

void BindHelper::UnbindModel(const Type& modelType, const MemberPath& propertyOrFieldNames) {
    UnbindWhere(OnPath(&modelType, propertyOrFieldNames));
}

void BindHelper::UnbindModel(const MemberPath& propertyOrFieldNames) {
    UnbindWhere(OnPath(nullptr, propertyOrFieldNames));
}

void BindHelper::RebindModel(const Ref<Observable>& oldModel, const Ref<Observable>& newModel,
                             bool skipBindFromAttribute, bool autoNotify) {
    if (!newModel) throw ArgumentNullException("newModel不能为null！");
    if (oldModel.IsNone()) return Log::Warn("RebindModel时oldModel为空，因无法确定要替换的Model实例，此次重绑不生效！");
    const auto moves = [&, oldModel](const DataBindInfo& binding) {
        return binding.Enable() && binding.model == oldModel && !(skipBindFromAttribute && binding.AttributeBindInfo);
    };
    ForEachFromLast(moves, [&, newModel](const Binding& binding) {
        binding->SetEnable(false);
        binding->model = newModel;
        Activate(*binding, autoNotify);
    });
}

void BindHelper::RebindPaths(const Type* modelType, bool autoNotify, const MemberPath& propertyOrFieldNames) {
    ForEachFromLast(OnPath(modelType, propertyOrFieldNames), [&](const Binding& binding) {
        Unbind(binding);
        Activate(*binding, autoNotify);
    });
}

void BindHelper::RebindAllModelsFromAttribute() {
    for (const Binding& binding : std::vector(allDataBindings)) {
        if (!binding->AttributeBindInfo) continue;
        Unbind(binding);
        binding->SetEnable(true);
    }
}

void BindHelper::RunWhere(auto matches) {
    std::vector<Action> acts;
    for (const Binding& binding : allDataBindings) {
        if (!binding->Enable() || !matches(*binding)) continue;
        if (std::ranges::find(acts, binding->act.act) == acts.end()) acts.push_back(binding->act.act);
    }
    const auto target = Pin(&bindTarget_);
    for (const Action& act : acts) act();
}

void BindHelper::NotifyModelPropertyChanged(const Ref<Observable>& model, const std::string& propertyName) {
    if (model.IsNone() && propertyName.empty()) throw ArgumentException("参数不能都为空！");
    RunWhere([&](const DataBindInfo& binding) {
        return binding.model == model && (propertyName.empty() || binding.propertyName == propertyName);
    });
}

void BindHelper::NotifyModelPropertyChanged(const Type& modelType, const MemberPath& propertyOrFieldNames) {
    RunWhere(OnPath(&modelType, propertyOrFieldNames));
}

void BindHelper::NotifyModelPropertyChanged(const MemberPath& propertyOrFieldNames) {
    if (propertyOrFieldNames.empty()) throw ArgumentException("必须至少有一个参数");
    RunWhere(OnPath(nullptr, propertyOrFieldNames));
}

void BindHelper::NotifyAllModelPropertyChanged() {
    RunWhere([](const DataBindInfo&) { return true; });
}

void BindHelper::NotifyAllModelPropertyChangedFromAttribute() {
    RunWhere(
        [](const DataBindInfo& binding) { return binding.AttributeBindInfo && binding.AttributeBindInfo->AutoNotify; });
}

void BindHelper::RemoveAllDataBinings() {
    for (const Binding& binding : std::exchange(allDataBindings, {})) binding->SetEnable(false);
}

void BindHelper::RemoveAllEventBindings() {
    // The event centre may be the last to keep the target, and with it this helper.
    const auto target = Pin(&bindTarget_);
    if (target) EventCenter::instance().RemoveObserver(target);
    allEventBindings.clear();
}

void BindHelper::Dispose() {
    RemoveAllDataBinings();
    RemoveAllEventBindings();
}

}  // namespace qz
