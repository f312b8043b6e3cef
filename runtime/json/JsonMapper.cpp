#include "runtime/json/JsonMapper.h"

#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"

namespace qz {
namespace {

/// Already carries its path.
QZ_EXCEPTION(JsonFieldException, JsonException)

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw JsonFieldException(path.empty() ? problem : path + ": " + problem);
}

std::string MemberPath(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "." + name;
}

Value ReadAny(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Bool: return json.AsBool();
        case Json::Kind::Integer:
            return json.AsInt64() == static_cast<int>(json.AsInt64()) ? Value(json.AsInt()) : Value(json.AsInt64());
        case Json::Kind::Real: return json.AsDouble();
        case Json::Kind::Text: return json.AsText();
        default: return Value::Of(json);
    }
}

/// [1, 2] for a struct of x, y and z is {"x": 1, "y": 2}.
Json NameItems(const Type& type, const Json& array) {
    const auto& members = type.AuthoredMembers();
    if (array.Items().size() > members.size()) throw JsonException("Too many values for a " + type.Name());
    Json object = Json::Object();
    for (std::size_t i = 0; i < array.Items().size(); ++i) object.Set(members[i]->name, array.Items()[i]);
    return object;
}

Json Write(const Value& value, int depth) {
    if (depth > Json::kMaxDepth) throw JsonException("The value is nested too deeply, or holds itself");
    if (value.IsNone()) return nullptr;
    switch (const Type& type = *value.GetType(); type.GetKind()) {
        case Type::Kind::Bool: return value.As<bool>();
        case Type::Kind::Integer:
        case Type::Kind::Enum: return value.As<std::int64_t>();
        // Through its text, so that the float 0.1 is not written with the 17 digits of a double.
        case Type::Kind::Real: return Parse<double>(value.ToString());
        case Type::Kind::Text: return value.As<std::string>();
        case Type::Kind::List: {
            Json array = Json::Array();
            for (const Value& item : *value.GetList()) array.Items().push_back(Write(item, depth + 1));
            return array;
        }
        case Type::Kind::Opaque:
            if (value.Is<Json>()) return value.As<Json>();
            throw JsonException("A value of a type without a description cannot be written");
        default: {
            if (!value.GetObject()) return nullptr;
            if (type.GetKind() == Type::Kind::Struct && type.AuthoredMembers().empty()) return value.ToString();
            Json object = Json::Object();
            for (const Member* member : type.AuthoredMembers()) {
                object.Set(member->name, Write(member->Get(*value.GetObject()), depth + 1));
            }
            return object;
        }
    }
}

}  // namespace

Value JsonMapper::Read(const Type& type, const Json& json) const {
    return ReadValue(type, json, {}, "");
}

void JsonMapper::ReadInto(Object& instance, const Json& json) const {
    ReadMembers(instance, json, "");
}

Value JsonMapper::ReadValue(const Type& type, const Json& json, const Value& initial, const std::string& path) const {
    try {
        return json.IsNull() ? Value() : ReadContent(type, json, initial, path);
    } catch (const JsonFieldException&) {
        throw;
    } catch (const Exception& error) {
        Fail(path, error.Message());
    }
}

Value JsonMapper::ReadContent(const Type& type, const Json& json, const Value& initial, const std::string& path) const {
    switch (type.GetKind()) {
        case Type::Kind::Bool: return json.AsBool();
        case Type::Kind::Integer: return type.Parse(std::to_string(json.AsInt64()));
        case Type::Kind::Real: return Value::OfReal(type, json.AsDouble());
        case Type::Kind::Text: return json.AsText();
        case Type::Kind::Enum: return type.Parse(json.ToString());
        case Type::Kind::Any: return ReadAny(json);
        case Type::Kind::List: {
            ValueList items;
            for (const Json& item : json.Items()) {
                items.push_back(ReadValue(*type.ElementType(), item, {}, Format("{0}[{1}]", path, items.size())));
            }
            return Value::OfList(type, std::move(items));
        }
        case Type::Kind::Struct: {
            if (json.IsText()) return type.Parse(json.AsText());
            // What the JSON does not name keeps the value that the owner gave it.
            const Value box = initial.IsNone() ? Value(type.Create()) : initial;
            ReadMembers(*box.GetObject(), json.IsArray() ? NameItems(type, json) : json, path);
            return box;
        }
        case Type::Kind::Class:
        case Type::Kind::Interface: {
            if (auto reference = readReference ? readReference(type, json) : std::nullopt) return *reference;
            const auto object = type.Create();
            ReadMembers(*object, json, path);
            return object;
        }
        default:
            if (type == TypeOf<Json>()) return Value::Of(json);
            throw JsonException("The field's type cannot be read from JSON");
    }
}

void JsonMapper::ReadMembers(Object& instance, const Json& json, const std::string& path) const {
    const Type& type = instance.GetType();
    for (const auto& [name, content] : json.Members()) {
        const Member* member = type.FindMember(name);
        if (rejectUnknownMembers && (!member || !member->isAuthored)) {
            Fail(MemberPath(path, name), type.Name() + " has no such field");
        }
    }
    for (const Member* member : type.AuthoredMembers()) {
        if (!json.Has(member->name)) continue;
        const std::string memberPath = MemberPath(path, member->name);
        const bool isStruct = member->valueType->GetKind() == Type::Kind::Struct;
        const Value value =
            ReadValue(*member->valueType, json[member->name], isStruct ? member->Get(instance) : Value(), memberPath);
        try {
            member->Set(instance, value);
        } catch (const Exception& error) {
            Fail(memberPath, error.Message());
        }
    }
}

Json ToJson(const Value& value) {
    return Write(value, 0);
}

}  // namespace qz
