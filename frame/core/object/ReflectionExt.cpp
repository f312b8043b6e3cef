#include "frame/core/object/ReflectionExt.h"

namespace qz {
namespace {

bool IsConvertedFromText(const Type& type) {
    switch (type.GetKind()) {
        case Type::Kind::Enum:
        case Type::Kind::Text:
        case Type::Kind::Bool:
        case Type::Kind::Real: return true;
        case Type::Kind::Integer: return type.IsSigned() && type.Bits() >= 16;
        default: return false;
    }
}

}  // namespace

Value ReflectionExt::GetMemberValue(Object& instance, std::string_view propertyName) {
    const Member* member = GetRuntimeMember(instance.GetType(), propertyName);
    return member ? GetMemberValue(*member, instance) : Value();
}

void ReflectionExt::SetMemberValue(const Member& member, Object& instance, const Value& value) {
    if (member.kind != Member::Kind::Method) return member.Set(instance, value);
    member.Invoke(&instance, member.parameterTypes.empty() ? ValueList() : ValueList{value});
}

const Type* ReflectionExt::GetParamaterType(const Member* member) {
    if (!member) return nullptr;
    if (member->kind != Member::Kind::Method) return member->valueType;
    return member->parameterTypes.empty() ? nullptr : member->parameterTypes.front();
}

Value ConverterHelper::ConvertTo(const Type* desiredType, const Value& paramater) {
    if (paramater.IsNone() || !desiredType || desiredType->IsInstance(paramater)) return paramater;
    return IsConvertedFromText(*desiredType) ? desiredType->Parse(paramater.ToString()) : Value();
}

}  // namespace qz
