#pragma once

#include "frame/core/object/ReflectionCache.h"

namespace qz {

/// Reads, writes and describes a member whatever its kind. Lookups by name see only public members.
class ReflectionExt {
public:
    static const std::vector<const Member*>& GetRuntimeMembers(const Type& type) {
        return ReflectionCache::Get(type).Members;
    }
    static const Member* GetRuntimeMember(const Type& type, std::string_view name) {
        return ReflectionCache::Get(type).GetMember(name);
    }

    /// A method is invoked without arguments.
    template <class T = Value>
    static T GetMemberValue(const Member& member, Object& instance) {
        return (member.kind == Member::Kind::Method ? member.Invoke(&instance) : member.Get(instance)).As<T>();
    }
    /// None when there is no such member.
    static Value GetMemberValue(Object& instance, std::string_view propertyName);
    /// A method is invoked with the value, or without it when it has no parameters.
    static void SetMemberValue(const Member& member, Object& instance, const Value& value);

    /// For a method, the type of its result.
    static const Type& GetMemberType(const Member& member) { return *member.valueType; }
    /// The type that SetMemberValue needs; null for no member and for a method without parameters.
    static const Type* GetParamaterType(const Member* member);

    template <class T>
    static bool HasAttribute(const Member& member) {
        return member.FindMark<T>() != nullptr;
    }
    template <class T>
    static T* GetAttribute(const Member& member) {
        return member.FindMark<T>();
    }
    template <class T>
    static T* GetAttribute(const Object& instance, std::string_view memberName) {
        const Member* member = GetRuntimeMember(instance.GetType(), memberName);
        return member ? member->FindMark<T>() : nullptr;
    }

    static bool IsEnum(const Type& type) { return type.GetKind() == Type::Kind::Enum; }
    static bool IsAssignable(const Type& desiredType, const Value& param) { return desiredType.IsInstance(param); }
};

/// Converts a bound value to the type that a member expects, by way of its text.
class ConverterHelper {
public:
    /// None, an instance of the type, and anything for a null type pass unchanged. Otherwise converts to enumerations,
    /// text, bool, reals and signed integers of 16 bits or more, and gives none for other types.
    /// Throws FormatException when the text does not parse.
    static Value ConvertTo(const Type* desiredType, const Value& paramater);
    template <class T>
    static Value ConvertTo(const Value& paramater) {
        return ConvertTo(&TypeOf<T>(), paramater);
    }
};

}  // namespace qz
