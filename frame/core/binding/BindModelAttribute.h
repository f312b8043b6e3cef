#pragma once

#include "frame/core/binding/CustomAttribute.h"

namespace qz {

/// Names of described members: each but the last leads to the next object, and the last is the observed member.
using MemberPath = std::vector<std::string>;

/// Method mark: the parameterless method runs when the model member at the end of the path changes. A method that is
/// a routine is started. A method may carry several of these.
///
///     type.Method("ShowGold", &Hud::ShowGold, BindModelAttribute(TypeOf<Session>(), "Player", "Gold"));
class BindModelAttribute : public CustomAttribute {
    QZ_TYPE(BindModelAttribute, CustomAttribute, "QZFrame.BindModelAttribute")

public:
    /// Not a string class: a literal would rather convert to the bool that follows.
    using Name = const char*;

    /// The path starts at the instance manager's instance of the type.
    BindModelAttribute(const Type& modelType, Name name1, bool isTry = false, bool autoNotify = true) {
        Set(isTry, autoNotify, &modelType, {name1});
    }
    BindModelAttribute(const Type& modelType, Name name1, Name name2, bool isTry = false, bool autoNotify = true) {
        Set(isTry, autoNotify, &modelType, {name1, name2});
    }
    BindModelAttribute(const Type& modelType, Name name1, Name name2, Name name3, bool isTry = false,
                       bool autoNotify = true) {
        Set(isTry, autoNotify, &modelType, {name1, name2, name3});
    }
    BindModelAttribute(const Type& modelType, Name name1, Name name2, Name name3, Name name4, bool isTry = false,
                       bool autoNotify = true) {
        Set(isTry, autoNotify, &modelType, {name1, name2, name3, name4});
    }

    /// The path starts at the object that has the method.
    BindModelAttribute(Name name1, Name name2, bool isTry = false, bool autoNotify = true) {
        Set(isTry, autoNotify, nullptr, {name1, name2});
    }
    BindModelAttribute(Name name1, Name name2, Name name3, bool isTry = false, bool autoNotify = true) {
        Set(isTry, autoNotify, nullptr, {name1, name2, name3});
    }
    BindModelAttribute(Name name1, Name name2, Name name3, Name name4, bool isTry = false, bool autoNotify = true) {
        Set(isTry, autoNotify, nullptr, {name1, name2, name3, name4});
    }

    /// Whether it has that model type and its path begins with the names. One of the two must be given.
    bool BelongTo(const Type* modelType, const MemberPath& propertyOrFieldNames) const;
    bool BelongTo(const MemberPath& propertyOrFieldNames) const { return BelongTo(nullptr, propertyOrFieldNames); }

    const Type* ModelType = nullptr;
    MemberPath PropertyOrFieldNames;
    /// A null value on the path leaves the binding inactive instead of throwing.
    bool IsTry = false;
    /// Whether NotifyAllModelPropertyChangedFromAttribute runs the method.
    bool AutoNotify = true;

private:
    void Set(bool isTry, bool autoNotify, const Type* modelType, MemberPath propertyOrFieldNames);
};

}  // namespace qz
