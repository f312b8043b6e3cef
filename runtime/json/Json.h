#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Exception.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// Malformed text, or a node that is not what was asked of it.
QZ_EXCEPTION(JsonException, Exception)

/// A handle to a node of a JSON tree. Copies share the node, so a change through one shows through all.
/// Objects keep the order of their members.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    using MemberMap = OrderedMap<std::string, Json>;

    static constexpr int kMaxDepth = 256;

    Json() = default;
    Json(std::nullptr_t) {}
    template <class T>
        requires std::is_arithmetic_v<T>
    Json(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            StoreBool(value);
        } else if constexpr (std::is_integral_v<T>) {
            StoreInteger(static_cast<std::int64_t>(value));
        } else {
            StoreReal(value);
        }
    }
    Json(std::string text);
    Json(const char* text) : Json(std::string(text)) {}

    static Json Array(std::vector<Json> items = {});
    static Json Object(MemberMap members = {});
    /// Comments are allowed; of two members with one name the later wins.
    static Json Parse(std::string_view text);

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool() const;
    std::int64_t AsInt64() const;
    /// Also throws when the number does not fit.
    int AsInt() const;
    /// An integer or a real.
    double AsDouble() const;
    const std::string& AsText() const;
    /// The node's own containers, to read or to change. Valid until the last handle of the node goes.
    std::vector<Json>& Items() const;
    MemberMap& Members() const;

    /// False, and null, also when this is no object.
    bool Has(const std::string& name) const;
    const Json operator[](const std::string& name) const;
    /// Throws when the member is absent.
    Json At(const std::string& name) const;
    void Set(const std::string& name, Json value) const { Members().Set(name, std::move(value)); }

    /// A copy that shares nothing. Throws, as Dump does, for a tree nested more than kMaxDepth deep, or one that
    /// holds itself.
    Json Clone() const;
    /// On one line, or with `indent` blanks a level. Text beyond ASCII is written as it is.
    std::string Dump(int indent = -1) const;
    /// A text's own characters; anything else as Dump writes it.
    std::string ToString() const { return IsText() ? AsText() : Dump(); }

private:
    struct Node;
    void StoreBool(bool value);
    void StoreInteger(std::int64_t value);
    void StoreReal(double value);
    template <class T>
    T& Content(const char* wanted) const;

    std::shared_ptr<Node> node_;
};

}  // namespace qz
