/*
 * Connects a callback to one member of an observable model and disconnects it again. Enabling a
 * binding that has a mark but no model walks the mark's path from the root object, and the object
 * before the last name becomes the model. The model and member name found are kept after
 * disabling, so a later enabling observes the same object while it lives.
 */
#include "frame/core/binding/DataBindInfo.h"

#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/object/ReflectionCache.h"

namespace qz {
namespace {

/// A destroyed scene object counts as null.
bool IsNull(const Value& value) {
    return value.IsNone() || (value.GetType()->GetKind() == Type::Kind::Class && !value.GetObject());
}

const Member* FindMember(const Type& type, std::string_view name, Member::Kind kind) {
    for (const Member* member : type.Members()) {
        if (member->kind == kind && member->name == name) return member;
    }
    return nullptr;
}

/// A plain property is a public field, so either kind will do.
bool HasPublicProperty(const Type& type, std::string_view name) {
    const Member* member = ReflectionCache::Get(type).GetMember(name);
    return member && member->kind != Member::Kind::Method;
}

}  // namespace

std::string ActionInfo::ToString() const {
    return Format("normalFunction: {0}\ncoroutineFunction: {1}\nact; {2}", normalFunction, coroutineFunction, act);
}

void DataBindInfo::SetEnable(bool enable) {
    if (enable == _enable) return;
    if (!enable) {
        // Cleared even when the model has gone and there is nothing left to unsubscribe from.
        _enable = false;
        if (const auto observed = model.Lock()) observed->UnObserveProperty(propertyName, act.act);
        return;
    }
    if (!model && AttributeBindInfo) ResolvePath();
    // `_enable` is still false here, so a later call with true tries the path again.
    if (!model || propertyName.empty()) return;
    model->ObserveProperty(propertyName, act.act);
    _enable = true;
}

void DataBindInfo::ResolvePath() {
    const Type* modelType = AttributeBindInfo->ModelType;
    const MemberPath& names = AttributeBindInfo->PropertyOrFieldNames;
    // Both are cleared first, so an early return for a null on a tried path cannot leave an old
    // target behind.
    model = nullptr;
    propertyName.clear();

    Value reached = modelType ? InstanceManager::GetManager().getInstance(*modelType) : obj.Lock();
    if (reached.IsNone()) throw Exception("没有获取到绑定根对象！");
    if (names.empty()) throw ArgumentException("bind属性名至少有一个！");
    // For the path "Player", "Gold" the loop follows only "Player"; "Gold" is then the member
    // observed on that object. With a single name the loop does nothing and the root itself is
    // observed.
    for (const std::string& name : std::span(names).first(names.size() - 1)) {
        reached = Follow(reached, name);
        if (reached.IsNone()) return;
    }

    const Type& type = *reached.GetType();
    if (!reached.Is<Observable>()) throw Exception("要观察的实例类型 " + type.Name() + " 必须继承自 Observable ！");
    if (names.size() > 1 && !HasPublicProperty(type, names.back())) {
        Log::Warn("可观察对象{0}中没有找到公开属性：{1}", reached, names.back());
    }
    model = reached.As<Observable*>();
    propertyName = names.back();
}

Value DataBindInfo::Follow(const Value& from, const std::string& name) const {
    bool isFound = false;
    // A property whose value is null does not end the search: a field of the same name is tried
    // next.
    for (const Member::Kind kind : {Member::Kind::Property, Member::Kind::Field}) {
        const Member* member = FindMember(*from.GetType(), name, kind);
        if (!member) continue;
        isFound = true;
        if (Value value = member->Get(*from.GetObject()); !IsNull(value)) return value;
    }
    if (!isFound) throw Exception(Format("{0} 中找不到属性或字段：{1}", from, name));
    if (!AttributeBindInfo->IsTry) throw Exception("找到的属性或字段的值为null：" + name + "  绑定信息：" + ToString());
    return {};
}

bool DataBindInfo::operator==(const DataBindInfo& other) const {
    // Marks are compared by pointer, so two separate marks with equal paths do not match here.
    // Hash uses only the callback, which fits because equality requires equal callbacks in either
    // case.
    const bool sameMark = AttributeBindInfo && AttributeBindInfo == other.AttributeBindInfo;
    const bool sameMember = model && model.Get() == other.model.Get() && propertyName == other.propertyName;
    return (sameMark || sameMember) && act == other.act;
}

std::string DataBindInfo::ToString() const {
    return Format("obj: {0}\nAttributeBindInfo:{1}\nmodel: {2}\npropertyName: {3}\nact: {4}\nenable: {5}", obj,
                  AttributeBindInfo, model, propertyName, act, _enable);
}

}  // namespace qz
