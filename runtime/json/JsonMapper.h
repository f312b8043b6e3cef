#pragma once

#include "runtime/Reflection.h"
#include "runtime/json/Json.h"

namespace qz {

/// Turns JSON into described types, through their authored members.
/// An enumeration is a name or a number. A struct is an object, an array of its members in order, or a text that its
/// Parse reads. A mistake throws JsonException with the path of the field: "items[2].size: Expected a number ...".
class JsonMapper {
public:
    /// Whether a member that the type does not have is a mistake or is skipped.
    bool rejectUnknownMembers = false;
    /// Asked first for every class or interface value; none leaves it to be read in place as a new object.
    Delegate<std::optional<Value>(const Type&, const Json&)> readReference;

    Value Read(const Type& type, const Json& json) const;
    /// Sets the members that `json` names, in the order of their description, and leaves the others.
    void ReadInto(Object& instance, const Json& json) const;

private:
    Value ReadValue(const Type& type, const Json& json, const Value& initial, const std::string& path) const;
    Value ReadContent(const Type& type, const Json& json, const Value& initial, const std::string& path) const;
    void ReadMembers(Object& instance, const Json& json, const std::string& path) const;
};

template <class T>
T FromJson(const Json& json) {
    return JsonMapper().Read(TypeOf<T>(), json).template As<T>();
}

/// The other way: objects and structs through their authored members, enumerations as numbers.
Json ToJson(const Value& value);

}  // namespace qz
