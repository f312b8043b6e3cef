#pragma once

#include <optional>

#include "engine/net/WebForm.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// Named request parameters in the order in which they were added. The first value of a name wins.
class RequestParams {
public:
    enum class VALUE_TYPE { VALUE_TYPE_STRING, VALUE_TYPE_INT };

    struct Data {
        VALUE_TYPE _valueType;
        /// An integer as its decimal text.
        std::string _value;
    };

    void AddField(const std::string& _key, int _value);

    engine::WebForm GetWWWForm_() const;
    /// A flat object in which integers are texts too.
    std::string ToJson() const;

protected:
    RequestParams() = default;

    void AddText(const std::string& key, std::string value);
    /// "name=value&" for each field, not encoded: callers encode or sign it themselves.
    std::string QueryText() const;

    OrderedMap<std::string, Data> fields_;
};

/// Takes a missing text as the empty one, and ends its query text with "&".
class HttpParams : public RequestParams {
public:
    using RequestParams::AddField;
    void AddField(const std::string& _key, const std::optional<std::string>& _value) {
        AddText(_key, _value.value_or(""));
    }
    std::string GetSendData() const { return QueryText(); }
};

/// Refuses a missing text with a log line, and has no "&" at the end of its query text.
class CustomParams : public RequestParams {
public:
    using RequestParams::AddField;
    void AddField(const std::string& _key, const std::optional<std::string>& _value);
    std::string GetSendData() const;
    /// Empty when there is no such field.
    std::string GetParamValue(const std::string& target) const { return fields_.GetOr(target)._value; }
};

}  // namespace qz
