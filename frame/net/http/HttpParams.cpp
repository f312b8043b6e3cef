/*
 * Collects named request fields as text and writes them out as a web form, as JSON or as
 * name=value pairs. Integers are converted on entry, so the writers handle a single kind of value.
 */
#include "frame/net/http/HttpParams.h"

#include "engine/platform/Console.h"
#include "runtime/json/Json.h"
#include "runtime/text/Text.h"

namespace qz {

void RequestParams::AddField(const std::string& _key, int _value) {
    // TryAdd keeps the value that a key already has, so the first one added wins.
    fields_.TryAdd(_key, {VALUE_TYPE::VALUE_TYPE_INT, std::to_string(_value)});
}

void RequestParams::AddText(const std::string& key, std::string value) {
    fields_.TryAdd(key, {VALUE_TYPE::VALUE_TYPE_STRING, std::move(value)});
}

engine::WebForm RequestParams::GetWWWForm_() const {
    engine::WebForm form;
    for (const auto& [name, data] : fields_) form.AddField(name, data._value);
    return form;
}

std::string RequestParams::ToJson() const {
    if (fields_.IsEmpty()) engine::Console::Error("ToJson error: str length < 1");
    std::vector<std::string> members;
    // Values are written as JSON strings whatever their type: an int field id of 5 becomes "id":
    // "5". Without fields the result is {}, after the error above.
    for (const auto& [name, data] : fields_) members.push_back(Json(name).Dump() + ": " + Json(data._value).Dump());
    return "{" + Join(",", members) + "}";
}

std::string RequestParams::QueryText() const {
    std::string text;
    for (const auto& [name, data] : fields_) text += name + "=" + data._value + "&";
    return text;
}

void CustomParams::AddField(const std::string& _key, const std::optional<std::string>& _value) {
    if (_value) {
        AddText(_key, *_value);
    } else {
        engine::Console::Error("AddField return _key " + _key + " is null");
    }
}

std::string CustomParams::GetSendData() const {
    std::string text = QueryText();
    // Fields a=1 and b=2 come as "a=1&b=2&", and the last & is dropped. The check is needed
    // because pop_back on an empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace qz
