#pragma once

#include "runtime/json/JsonMapper.h"

namespace qz {

/// Between JSON text and described types. A mistake throws JsonException.
class JsonHelper {
public:
    static std::string ToJson(const auto& obj) { return qz::ToJson(Value::Of(obj)).Dump(); }
    static Value ToObject(const Type& convertType, std::string_view json) {
        return JsonMapper().Read(convertType, ToJsonData(json));
    }
    /// A class is asked for as its shared pointer.
    template <class T>
    static T ToObject(std::string_view json) {
        return FromJson<T>(ToJsonData(json));
    }
    static Json ToJsonData(std::string_view json) { return Json::Parse(json); }
};

}  // namespace qz
