#include "runtime/json/Json.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

namespace qz {
namespace {

using Library = nlohmann::ordered_json;

void CheckDepth(std::size_t depth) {
    if (depth > Json::kMaxDepth) throw JsonException("The JSON is nested too deeply");
}

class TreeBuilder final : public nlohmann::json_sax<Library> {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(Library::binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return end_array(); }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    bool key(std::string& name) override {
        name_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Library::exception& error) override {
        const std::string_view message = error.what();
        throw JsonException(std::string(message.substr(message.find(' ') + 1)));
    }

    Json root;

private:
    bool Add(Json node) {
        if (open_.empty()) {
            root = std::move(node);
        } else if (open_.back().IsArray()) {
            open_.back().Items().push_back(std::move(node));
        } else {
            open_.back().Set(name_, std::move(node));
        }
        return true;
    }

    bool Open(const Json& container) {
        Add(container);
        open_.push_back(container);
        CheckDepth(open_.size());
        return true;
    }

    std::vector<Json> open_;
    std::string name_;
};

Library ToLibrary(const Json& node, std::size_t depth) {
    CheckDepth(depth);
    Library result;
    switch (node.GetKind()) {
        case Json::Kind::Null: break;
        case Json::Kind::Bool: return node.AsBool();
        case Json::Kind::Integer: return node.AsInt64();
        case Json::Kind::Real: return node.AsDouble();
        case Json::Kind::Text: return node.AsText();
        case Json::Kind::Array:
            result = Library::array();
            for (const Json& item : node.Items()) result.push_back(ToLibrary(item, depth + 1));
            break;
        case Json::Kind::Object:
            result = Library::object();
            // Appended directly: the names are unique, and the library would search for each one.
            for (const auto& [name, member] : node.Members()) {
                result.get_ref<Library::object_t&>().emplace_back(name, ToLibrary(member, depth + 1));
            }
    }
    return result;
}

}  // namespace

struct Json::Node {
    /// In the order of Kind, after Null.
    std::variant<bool, std::int64_t, double, std::string, std::vector<Json>, MemberMap> content;
};

template <class T>
T& Json::Content(const char* wanted) const {
    if (T* content = node_ ? std::get_if<T>(&node_->content) : nullptr) return *content;
    static constexpr const char* kNames[] = {"null",   "a bool",   "an integer", "a real number",
                                             "a text", "an array", "an object"};
    throw JsonException(std::string("Expected ") + wanted + " but found " + kNames[static_cast<int>(GetKind())]);
}

Json::Json(std::string text) : node_(std::make_shared<Node>(Node{std::move(text)})) {}

void Json::StoreBool(bool value) {
    node_ = std::make_shared<Node>(Node{value});
}

void Json::StoreInteger(std::int64_t value) {
    node_ = std::make_shared<Node>(Node{value});
}

void Json::StoreReal(double value) {
    node_ = std::make_shared<Node>(Node{value});
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.node_ = std::make_shared<Node>(Node{std::move(items)});
    return array;
}

Json Json::Object(MemberMap members) {
    Json object;
    object.node_ = std::make_shared<Node>(Node{std::move(members)});
    return object;
}

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    Library::sax_parse(text, &builder, Library::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.root;
}

Json::Kind Json::GetKind() const {
    return node_ ? static_cast<Kind>(node_->content.index() + 1) : Kind::Null;
}

bool Json::AsBool() const {
    return Content<bool>("a bool");
}

std::int64_t Json::AsInt64() const {
    return Content<std::int64_t>("an integer");
}

int Json::AsInt() const {
    if (!std::in_range<int>(AsInt64())) throw JsonException(Dump() + " does not fit into 32 bits");
    return static_cast<int>(AsInt64());
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsInt64()) : Content<double>("a number");
}

const std::string& Json::AsText() const {
    return Content<std::string>("a text");
}

std::vector<Json>& Json::Items() const {
    return Content<std::vector<Json>>("an array");
}

Json::MemberMap& Json::Members() const {
    return Content<MemberMap>("an object");
}

bool Json::Has(const std::string& name) const {
    return IsObject() && Members().Contains(name);
}

const Json Json::operator[](const std::string& name) const {
    return IsObject() ? Members().GetOr(name) : Json();
}

Json Json::At(const std::string& name) const {
    if (const Json* member = Members().Find(name)) return *member;
    throw JsonException("The member \"" + name + "\" is missing");
}

Json Json::Clone() const {
    // Counted like the nesting of parsed text, since a tree whose nodes are shared may hold itself.
    const auto copy = [](const auto& self, const Json& original, std::size_t depth) -> Json {
        if (!original.IsArray() && !original.IsObject()) return original;
        CheckDepth(depth);
        Json result;
        result.node_ = std::make_shared<Node>(*original.node_);
        if (result.IsArray()) {
            for (Json& item : result.Items()) item = self(self, item, depth + 1);
        } else {
            for (auto& [name, member] : result.Members()) member = self(self, member, depth + 1);
        }
        return result;
    };
    return copy(copy, *this, 1);
}

std::string Json::Dump(int indent) const {
    return ToLibrary(*this, 0).dump(indent, ' ', /*ensure_ascii=*/false, Library::error_handler_t::replace);
}

}  // namespace qz
